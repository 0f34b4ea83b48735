/*
 * Counts openings and closings by comparing the names of open screens between two looks. A screen
 * that opens and closes between looks goes unnoticed, so the caller must look often enough. Two
 * open objects of one name count as one.
 */
#include "tools/drive/screen_visits.h"

#include "app/managers/pool_manager.h"
#include "app/root/game_services.h"
#include "base/format.h"
#include "ui/ui_stacked.h"

#include <iostream>

namespace Pourwell::Drive
{
namespace
{
/// The panels and popups that are shown: each is one of its pool's objects, and active.
std::set<std::string> OpenScreenNames()
{
    std::set<std::string> names;
    for (const SceneObject* pool : GameServices::Pool().Root().Children())
    {
        for (const SceneObject* object : pool->Children())
        {
            if (object->IsActiveSelf() && object->Get<UI_Stacked>())
                names.insert(object->Name());
        }
    }
    return names;
}
} // namespace

void ScreenVisits::Look()
{
    std::set<std::string> open = OpenScreenNames();
    for (const std::string& name : open)
    {
        if (!_open.contains(name))
            ++_visits[name].reached;
    }
    for (const std::string& name : _open)
    {
        if (!open.contains(name))
            ++_visits[name].left;
    }
    // Replaced only after both comparisons, which need the old set. The first look finds it empty
    // and counts each open screen as reached.
    _open = std::move(open);
}

void ScreenVisits::Print() const
{
    for (const auto& [name, visits] : _visits)
        std::cout << Format("screen {0} reached {1} left {2}", name, visits.reached, visits.left) << std::endl;
}
} // namespace Pourwell::Drive
