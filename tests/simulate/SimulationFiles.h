/*
 * File helpers shared by the simulation tests: reading and writing whole files, collecting a
 * folder's contents for comparison, and reading a CSV file by column name. Rows relies on the
 * program's own CsvReader, so it takes the same quoting as the results use.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "simulate/Csv.h"

namespace simulate::test {

// Binary mode keeps line ends as they are, which byte comparisons need. A file that cannot be
// opened reads as empty text.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the old contents. The folder must already exist, as ofstream creates none.
inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Every file below the folder by its relative path, with its bytes.
inline std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Relative keys with forward slashes let two different folders compare equal.
            files[entry.path().lexically_relative(folder).generic_string()] =
                ReadText(entry.path());
        }
    }
    return files;
}

// A result file's rows as maps from column to value.
inline std::vector<std::map<std::string, std::string>> Rows(const std::filesystem::path& file) {
    std::istringstream in(ReadText(file));
    CsvReader reader(in, file.string());
    std::vector<std::string> header;
    std::vector<std::string> fields;
    std::vector<std::map<std::string, std::string>> rows;
    // The first record gives the column names and is not returned as a row.
    reader.Next(header);
    while (reader.Next(fields)) {
        std::map<std::string, std::string>& row = rows.emplace_back();
        // Stops at the shorter of the two: a short row lacks its last columns, and surplus fields
        // are dropped.
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) {
            row[header[i]] = fields[i];
        }
    }
    return rows;
}

}  // namespace simulate::test
