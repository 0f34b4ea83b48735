/*
 * Demangles a type's name and keeps what follows the last colon.
 */
#include "base/class_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Pourwell
{
std::string ClassNameOf(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon, npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}
} // namespace Pourwell
