/*
 * Wraps an output stream so that failing to open or to finish writing becomes an exception.
 */
#include "app/OutputFile.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

namespace frostline {

OutputFile::OutputFile(const std::string& path) : path_(path) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_.is_open()) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, std::strerror(errno)));
    }
}

void OutputFile::Close() {
    out_.close();
    // A failed write leaves the stream failed, so this one test covers earlier writes as well as
    // the last flush.
    if (out_.fail()) {
        throw std::runtime_error(fmt::format("could not write all of {}", path_));
    }
}

}  // namespace frostline
