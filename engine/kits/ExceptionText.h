#pragma once

#include <exception>
#include <string>

namespace engine {

// What an exception says, for a log line: its what() text, or a note that it was no
// std::exception.
std::string ExceptionText(const std::exception_ptr& error);

}  // namespace engine
