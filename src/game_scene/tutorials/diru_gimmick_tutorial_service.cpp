/*
 * Finds which gimmick tutorials a level calls for and leads the player through them. The service
 * checks and sorts its rules once, gathers the gimmicks present in a level and returns the
 * matching rules that are not yet completed. The coordinator queues these in TryBegin, and each
 * ConfirmCurrent records the front one as completed and drops it. The queue is the coordinator's
 * whole state, so Step follows from whether it is empty.
 */
#include "game_scene/tutorials/diru_gimmick_tutorial_service.h"

#include "base/strings.h"

#include <set>

namespace Pourwell::Game
{
namespace
{
using Type = Store::DiruGimmickTutorialType;

void RequireContent(const DiruGimmickTutorialRule& rule)
{
    // Throws, so the first fault found is the one reported.
    const auto refuse = [&rule](std::string_view fault) {
        throw ArgumentError(Format("Gimmick tutorial type {0} at order {1} has {2}.", rule.type, rule.order, fault));
    };
    if (IsBlank(rule.displayName))
        refuse("a blank display name");
    if (IsBlank(rule.description))
        refuse("a blank description");
    if (rule.tutorialImage.empty())
        refuse("no tutorial image");
}

void Validate(const std::vector<DiruGimmickTutorialRule>& rules)
{
    if (rules.empty())
        throw ArgumentError("At least one gimmick tutorial rule is required.");
    std::set<Type> types;
    std::set<int> orders;
    for (const DiruGimmickTutorialRule& rule : rules)
    {
        // Uniqueness spans all covered types: a rule for both rope and scissors clashes with
        // another rule that covers either one.
        for (const Type type : rule.CoveredTypes())
        {
            if (!types.insert(type).second)
                throw ArgumentError(Format("Duplicate gimmick tutorial type {0} at order {1}.", type, rule.order));
        }
        // Distinct orders leave the later sort no ties, so the sequence of tutorials is fixed.
        if (!orders.insert(rule.order).second)
            throw ArgumentError(Format("Duplicate gimmick tutorial order {0} for type {1}.", rule.order, rule.type));
        RequireContent(rule);
    }
}

void CollectFromBlocks(const Core::LevelData& level, std::set<Type>& present)
{
    for (const Core::ContainerSpec& block : level.AllBlockSpecs())
    {
        // Stone is a property of the block and not an entry in its gimmicks, so it needs its own
        // test. A stone block can still add gimmicks below.
        if (block.IsStone())
            present.insert(Type::Stone);
        for (const Core::ContainerGimmickSpec& gimmick : block.Gimmicks)
        {
            // A gimmick that is not known, or has no tutorial in the map, adds nothing and is no
            // error.
            if (const auto type = DiruGimmickTutorialService::TryMap(gimmick.Type); gimmick.IsKnown && type)
                present.insert(*type);
        }
    }
}

Type TypeOf(const Core::GarageSpec& garage)
{
    // Signal wins over colour: a signal garage of a single colour still counts as SignalGarage.
    if (garage.IsSignal())
        return Type::SignalGarage;
    return garage.SingleColor() == Core::ColorType::None ? Type::Garage : Type::ColorGarage;
}

std::set<Type> GimmicksOf(const Core::LevelData& level)
{
    // A set, so ten walls ask for the wall's tutorial once.
    std::set<Type> present;
    const auto addIf = [&present](bool isPresent, Type type) {
        if (isPresent)
            present.insert(type);
    };

    CollectFromBlocks(level, present);
    for (const Core::StageArtSpec& art : level.Arts)
    {
        addIf(art.HasGlass(), Type::Glass);
        addIf(!art.Walls.empty(), Type::Wall);
        addIf(Core::PrinterFrameRules::IsPrinter(art), Type::PrinterFrame);
    }
    for (const Core::GarageSpec& garage : level.Garages)
        present.insert(TypeOf(garage));
    addIf(!level.Pipes.empty(), Type::Pipe);
    addIf(!level.Rockets.empty(), Type::RocketDock);
    addIf(!level.FloorPipes.empty(), Type::FloorPipe);
    addIf(!level.Portals.empty(), Type::Portal);
    addIf(!level.Generators.empty(), Type::Generator);
    addIf(!level.ColorPaths.empty(), Type::ColorPath);
    addIf(!level.Lifts.empty(), Type::Lift);
    addIf(!level.Barricades.empty(), Type::Barricade);
    return present;
}
} // namespace

DiruGimmickTutorialService::DiruGimmickTutorialService(std::vector<DiruGimmickTutorialRule> rules)
    : _rules(std::move(rules))
{
    // A faulty rule set throws here, so no service exists with one. The sort then makes orders 30,
    // 10, 20 run as 10, 20, 30, which FindPending keeps.
    Validate(_rules);
    std::ranges::sort(_rules, {}, &DiruGimmickTutorialRule::order);
}

std::optional<Type> DiruGimmickTutorialService::TryMap(Core::ContainerGimmickType source)
{
    using enum Core::ContainerGimmickType;
    // The wall's tutorial stands for the hammer hole.
    static const std::map<Core::ContainerGimmickType, Type> tutorials{
        {Ice, Type::Ice},
        {Layer, Type::Layer},
        {Hidden, Type::Hidden},
        {AxisLock, Type::AxisLock},
        {Lock, Type::Lock},
        {Key, Type::Key},
        {ConnectedPit, Type::Connected},
        {CountdownAxis, Type::CountdownAxis},
        {TimeBlock, Type::TimeBlock},
        {MultiLayer, Type::MultiLayer},
        {Rope, Type::RopeScissors},
        {Scissors, Type::RopeScissors},
    };
    // Rope and Scissors share a type, so either one alone brings the joint tutorial. A type
    // missing from the map gives no value.
    const auto found = tutorials.find(source);
    return found != tutorials.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<DiruGimmickTutorialRule> DiruGimmickTutorialService::FindPending(
    const Core::LevelData& level, const std::function<bool(Type)>& isCompleted) const
{
    const std::set<Type> present = GimmicksOf(level);
    std::vector<DiruGimmickTutorialRule> pending;
    for (const DiruGimmickTutorialRule& rule : _rules)
    {
        // One covered type in the level is enough, but completion is asked for rule.type alone.
        const bool applies =
            std::ranges::any_of(rule.CoveredTypes(), [&](Type type) { return present.contains(type); });
        if (applies && !isCompleted(rule.type))
            pending.push_back(rule);
    }
    return pending;
}

DiruGimmickTutorialStep DiruGimmickTutorialCoordinator::Step() const
{
    return _pending.empty() ? DiruGimmickTutorialStep::Inactive : DiruGimmickTutorialStep::Reveal;
}

std::vector<DiruGimmickTutorialRule> DiruGimmickTutorialCoordinator::FindPending(const Core::LevelData& level) const
{
    return _service.FindPending(level, [this](Type type) { return _progress.IsCompleted(type); });
}

bool DiruGimmickTutorialCoordinator::TryBegin(const Core::LevelData& level)
{
    // Nothing queued is marked completed until it is confirmed, so a second begin would queue the
    // same rules again. False therefore means either that tutorials are already running or that
    // there are none to show.
    if (!_pending.empty())
        return false;
    std::ranges::move(FindPending(level), std::back_inserter(_pending));
    return !_pending.empty();
}

bool DiruGimmickTutorialCoordinator::ConfirmCurrent()
{
    if (_pending.empty())
        return false;
    // Marks each covered type, so a joint tutorial seen for the rope is also done for the
    // scissors. This must come before the pop, which destroys the rule being read.
    for (const Type type : _pending.front().CoveredTypes())
        _progress.MarkCompleted(type);
    _pending.pop_front();
    // True while another tutorial waits: with two queued, the first confirmation returns true and
    // the second false.
    return !_pending.empty();
}
} // namespace Pourwell::Game
