/*
 * Rethrows the stored exception to learn its type; error must not be null, since rethrowing a null
 * pointer is undefined.
 */
#include "engine/kits/ExceptionText.h"

namespace engine {

std::string ExceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

}  // namespace engine
