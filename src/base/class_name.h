#pragma once

#include <string>
#include <typeinfo>

namespace Pourwell
{
/// A class's name without its namespaces.
std::string ClassNameOf(const std::type_info& type);
} // namespace Pourwell
