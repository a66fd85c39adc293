/*
 * Writes and reads comma-separated text under one quoting rule: a quoted field may hold commas and
 * line breaks, and a quote inside it is doubled. CsvReader::Next takes the stream character by
 * character and carries the line number from one call to the next for its error messages.
 */
#include "simulate/Csv.h"

#include <stdexcept>

#include <fmt/format.h>

namespace simulate {

CsvLine& CsvLine::Add(std::string_view text) {
    // A flag and not text_.empty(), since the first field may be empty: "" and then "a" must give
    // ,a.
    if (!first_) {
        text_ += ',';
    }
    first_ = false;
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        text_ += text;
        return *this;
    }
    text_ += '"';
    // For example, say "hi" becomes "say ""hi""".
    for (const char c : text) {
        text_ += c;
        if (c == '"') {
            text_ += '"';
        }
    }
    text_ += '"';
    return *this;
}

CsvLine& CsvLine::Add(std::int64_t number) {
    return Add(fmt::format("{}", number));
}

CsvReader::CsvReader(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {}

bool CsvReader::Next(std::vector<std::string>& fields) {
    fields.clear();
    // Looking ahead keeps the file's last line end from counting as one more, empty record.
    if (in_.peek() == std::char_traits<char>::eof()) {
        return false;
    }
    recordLine_ = line_;
    std::string field;
    bool quoted = false;
    bool wasQuoted = false;
    for (int c = in_.get(); c != std::char_traits<char>::eof(); c = in_.get()) {
        if (quoted) {
            if (c == '"') {
                if (in_.peek() == '"') {
                    field += static_cast<char>(in_.get());
                } else {
                    quoted = false;
                }
                continue;
            }
            line_ += c == '\n';
            field += static_cast<char>(c);
            continue;
        }
        // A quote opens a field only at its start; later in an unquoted field it is plain text.
        // wasQuoted stops a closed empty field from opening again.
        if (c == '"' && field.empty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
            wasQuoted = false;
        } else if (c == '\n') {
            ++line_;
            fields.push_back(std::move(field));
            return true;
        } else if (c != '\r' && !wasQuoted) {
            // Carriage returns outside quotes are dropped, so both kinds of line end read alike.
            field += static_cast<char>(c);
        } else if (c != '\r') {
            throw std::runtime_error(
                fmt::format("{} line {}: text after a closing quote", name_, line_));
        }
    }
    if (quoted) {
        // Names the line the record began on, as the open quote has swallowed everything up to the
        // end of the file.
        throw std::runtime_error(
            fmt::format("{} line {}: a quoted field is not closed", name_, recordLine_));
    }
    // The last record may lack a line end.
    fields.push_back(std::move(field));
    return true;
}

}  // namespace simulate
