#pragma once

#include "events/ruruzuza_zirur/ruruzuza_zirur_dev_actions.h"

namespace Pourwell::RuruzuzaZirur
{
/// The game's one experience ladder, built on first use. Missing or invalid settings throw InvalidOperationError.
class RuruzuzaZirurRuntime
{
public:
    static constexpr std::string_view ConfigResourcePath = "Settings/RuruzuzaZirurConfig";

    static RuruzuzaZirurService& Service();
    static const RuruzuzaZirurConfig& Config() { return Service().Config(); }
    static RuruzuzaZirurDevActions CreateDevActions() { return RuruzuzaZirurDevActions(Service()); }
};
} // namespace Pourwell::RuruzuzaZirur
