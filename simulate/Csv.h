#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace simulate {

// One line of comma-separated values: fields quoted only where they hold a comma, a quote or a
// line break, so names from the content cannot shift the columns.
class CsvLine {
  public:
    CsvLine& Add(std::string_view text);
    CsvLine& Add(std::int64_t number);
    // The line with its line end.
    std::string Text() const { return text_ + '\n'; }

  private:
    std::string text_;
    bool first_ = true;
};

// Reads the records of a comma-separated file, quoted fields with line breaks included.
// Throws std::runtime_error naming the file and line of a broken record.
class CsvReader {
  public:
    CsvReader(std::istream& in, std::string name);

    // The next record's fields; false at the end of the file.
    bool Next(std::vector<std::string>& fields);
    // The line the last record started on, from 1.
    int Line() const { return recordLine_; }
    const std::string& Name() const { return name_; }

  private:
    std::istream& in_;
    std::string name_;
    int line_ = 1;
    int recordLine_ = 0;
};

}  // namespace simulate
