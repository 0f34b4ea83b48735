#pragma once

#include "app/save/global_save.h"

namespace Pourwell
{
/// The bytes of the save file: one MS-NRBF object graph of the root, its array and its list (two object arrays that
/// refer to the same containers), and the containers.
namespace SaveFileFormat
{
std::string Write(const GlobalSave& root);
/// Takes only the layout that Write gives, so no file can name a class to create. Throws FormatError for any other.
GlobalSave Read(std::string_view bytes);
} // namespace SaveFileFormat
} // namespace Pourwell
