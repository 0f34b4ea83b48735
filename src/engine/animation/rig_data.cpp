/*
 * Turns a rig's JSON into RigData and keeps one shared, immutable copy per path. Load answers from
 * the cache or reads the file and hands it to Parse, which begins with a copy of the base rig when
 * the file extends one and lets a RigReader add to it. Parse reads bones, then slots, then skins
 * and clips, and the order matters: slots look up bones by name, skins look up slots, and clips
 * look up both. A name that is not found throws FormatError.
 */
#include "engine/animation/rig_data.h"

#include "base/format.h"
#include "base/json.h"
#include "base/scope_exit.h"
#include "engine/system/engine_state.h"
#include "engine/system/resources.h"

#include <set>

namespace Pourwell
{
namespace
{
// The cache, and the paths whose parsing is still under way, by which Load notices a rig that
// extends itself.
struct RigLibrary
{
    std::map<std::string, RigDataPtr> loaded;
    std::set<std::string> loading;
};

template <typename T>
std::optional<int> IndexByName(const std::vector<T>& items, std::string_view name)
{
    // With duplicate names the earliest item wins.
    const auto found = std::ranges::find(items, name, &T::name);
    return found != items.end() ? std::optional(static_cast<int>(found - items.begin())) : std::nullopt;
}

int Required(std::optional<int> index, std::string_view kind, std::string_view name)
{
    if (!index)
        throw FormatError(Format("The rig has no {0} \"{1}\".", kind, name));
    return *index;
}

const std::vector<Json>& ItemsOf(const Json& json)
{
    // Static, so that the returned reference outlives the call when the list is absent.
    static const std::vector<Json> none;
    return json.IsNull() ? none : json.Items();
}

const std::vector<JsonMember>& MembersOf(const Json& json)
{
    static const std::vector<JsonMember> none;
    return json.IsNull() ? none : json.Members();
}

float NumberOr(const Json& json, float fallback)
{
    return json.IsNull() ? fallback : json.AsFloat();
}

Vec2 PairOr(const Json& json, Vec2 fallback)
{
    if (json.IsNull())
        return fallback;
    // One number fills both parts, so a scale of 2 reads as {2, 2}.
    return json.IsNumber() ? Vec2{json.AsFloat(), json.AsFloat()} : FromJson<Vec2>(json);
}

RigPlacement ReadPlacement(const Json& json, const RigPlacement& fallback = {})
{
    return {PairOr(json["position"], fallback.position), NumberOr(json["rotation"], fallback.rotation),
            PairOr(json["scale"], fallback.scale)};
}

/// [time, x], [time, x, y], and either with a blend's name at the end.
RigKey ReadKey(const Json& json)
{
    std::span<const Json> parts = json.Items();
    RigKey key;
    // The blend name is cut off the span first, so that only the numbers are counted below.
    if (!parts.empty() && parts.back().IsString())
    {
        key.blend = FromJson<KeyBlend>(parts.back());
        parts = parts.first(parts.size() - 1);
    }
    if (parts.size() != 2 && parts.size() != 3)
        throw FormatError(Format("The rig has a malformed key {0}.", json.Dump()));
    key.time = parts[0].AsFloat();
    // With two parts, back() is the same element as parts[1]: [0.5, 3] gives {3, 3}, while [0.5,
    // 3, 4] gives {3, 4}.
    key.value = {parts[1].AsFloat(), parts.back().AsFloat()};
    return key;
}

RigCue ReadCue(const Json& json)
{
    if (json.Items().size() != 2)
        throw FormatError(Format("The rig has a malformed cue {0}.", json.Dump()));
    return {json.Items()[0].AsFloat(), json.Items()[1].AsString()};
}

/// Adds one file's content to a rig.
class RigReader
{
public:
    RigReader(RigData& rig, std::string artPrefix) : _rig(rig), _artPrefix(std::move(artPrefix)) {}

    void AddBone(const Json& json)
    {
        // Only bones added so far can be found, so a parent's index is lower than its child's.
        // RigPose::BoneMatrices depends on that. Bones of an extended rig keep their indices, as
        // new ones go to the end.
        const int parent = json.Has("parent") ? BoneNamed(json["parent"].AsString()) : -1;
        _rig.bones.push_back({json["name"].AsString(), parent, ReadPlacement(json)});
    }

    void AddSlot(const Json& json)
    {
        const std::string& name = json["name"].AsString();
        // Inserting at the index of the named slot draws the new one just before it: "behind" b
        // turns a, b, c into a, new, b, c. Later slots move up by one, so skins and clips refer to
        // slots by name and not by index.
        const int place = json.Has("behind") ? SlotNamed(json["behind"].AsString()) : CountOf(_rig.slots);
        _rig.slots.insert(_rig.slots.begin() + place, {name, BoneNamed(json["bone"].StringOr(name)),
                                                       ReadPicture(json, {}), NumberOr(json["alpha"], 1.0f)});
    }

    void AddSkin(const std::string& name, const Json& json)
    {
        // A skin that the base rig already has is found here and added to, not replaced.
        RigSkin& skin = _rig.skins[name];
        ReadJson(json["values"], skin.values);
        // The slot's own picture is the fallback, so a skin may name just a sprite and keep the
        // placement, or the reverse.
        for (const auto& [slot, picture] : MembersOf(json["slots"]))
            skin.pictures[slot] = ReadPicture(picture, _rig.slots[SlotNamed(slot)].picture);
    }

    void AddClip(const std::string& name, const Json& json)
    {
        RigClip clip{.name = name};
        // Reads one list of keys or cues and stretches the clip to its latest time. Keys up to 1.2
        // and an event at 1.5 make the duration 1.5.
        const auto read = [&clip](const Json& list, auto readItem) {
            std::vector<decltype(readItem(list))> items;
            for (const Json& item : ItemsOf(list))
            {
                items.push_back(readItem(item));
                clip.duration = std::max(clip.duration, items.back().time);
            }
            // RigPose searches these lists by time and needs them sorted. Stability keeps file
            // order among equal times, so the last of them is the one that holds from that moment.
            std::ranges::stable_sort(items, {}, [](const auto& item) { return item.time; });
            return items;
        };

        for (const auto& [bone, track] : MembersOf(json["bones"]))
        {
            clip.bones[BoneNamed(bone)] = {read(track["move"], ReadKey), read(track["turn"], ReadKey),
                                           read(track["scale"], ReadKey)};
        }
        for (const auto& [slot, track] : MembersOf(json["slots"]))
        {
            // The lookup by index and back to the name makes an unknown slot throw instead of
            // creating a track that nothing plays.
            RigClip::SlotTrack& slotTrack = clip.slots[_rig.slots[SlotNamed(slot)].name];
            slotTrack = {read(track["alpha"], ReadKey), read(track["sprite"], ReadCue)};
            for (RigCue& cue : slotTrack.sprite)
                cue.name = SpriteKey(cue.name);
        }
        clip.events = read(json["events"], ReadCue);
        // A duration in the file wins over the measured one, even a shorter one, so this comes
        // after every list has been read.
        clip.duration = NumberOr(json["duration"], clip.duration);
        // A clip of the same name from the base rig is replaced whole.
        _rig.clips[name] = std::move(clip);
    }

private:
    int BoneNamed(std::string_view name) const { return Required(_rig.FindBone(name), "bone", name); }
    int SlotNamed(std::string_view name) const { return Required(_rig.FindSlot(name), "slot", name); }

    std::string SpriteKey(const std::string& name) const
    {
        // A name with a slash is already a full key, and an empty one must stay empty to show
        // nothing. With the prefix "cat/", "ear" becomes "cat/ear" and "dog/ear" stays.
        return name.empty() || name.find('/') != std::string::npos ? name : _artPrefix + name;
    }

    RigPicture ReadPicture(const Json& json, const RigPicture& fallback) const
    {
        return {json.Has("sprite") ? SpriteKey(json["sprite"].AsString()) : fallback.sprite,
                ReadPlacement(json, fallback.placement)};
    }

    RigData& _rig;
    std::string _artPrefix;
};
} // namespace

RigDataPtr RigData::Load(std::string_view name)
{
    RigLibrary& library = EngineState<RigLibrary>();
    const std::string path = "rigs/" + std::string(name);
    // Parse may call Load for a base rig and insert into this map, but std::map keeps references
    // valid. The entry stays null when there is no file, so a later call looks again.
    RigDataPtr& rig = library.loaded[path];
    if (rig)
        return rig;
    // The insertion fails when this path is already being parsed further up the call stack, as
    // when a extends b and b extends a.
    if (!library.loading.insert(path).second)
        throw FormatError(Format("The rig \"{0}\" extends itself.", name));
    // Also clears the mark when parsing throws, so that a later attempt is not mistaken for a
    // cycle.
    const ScopeExit done([&] { library.loading.erase(path); });
    if (const std::optional<std::string> text = Resources::ReadText(path))
        rig = std::make_shared<const RigData>(Parse(Json::Parse(*text)));
    return rig;
}

RigData RigData::Parse(const Json& json)
{
    RigData rig;
    if (json.Has("extends"))
    {
        const RigDataPtr base = Load(json["extends"].AsString());
        if (!base)
            throw FormatError(Format("There is no rig \"{0}\" to extend.", json["extends"].AsString()));
        // A copy, because the base is shared and must not change.
        rig = *base;
    }

    // The prefix applies to this file's sprites alone. Inherited pictures got theirs when the base
    // was read.
    RigReader reader(rig, json.Has("art") ? json["art"].AsString() + "/" : "");
    for (const auto& [name, value] : MembersOf(json["values"]))
        rig.values[name] = value.AsString();
    for (const Json& bone : ItemsOf(json["bones"]))
        reader.AddBone(bone);
    for (const Json& slot : ItemsOf(json["slots"]))
        reader.AddSlot(slot);
    for (const auto& [name, skin] : MembersOf(json["skins"]))
        reader.AddSkin(name, skin);
    for (const auto& [name, clip] : MembersOf(json["clips"]))
        reader.AddClip(name, clip);
    return rig;
}

std::optional<int> RigData::FindBone(std::string_view name) const
{
    return IndexByName(bones, name);
}

std::optional<int> RigData::FindSlot(std::string_view name) const
{
    return IndexByName(slots, name);
}
} // namespace Pourwell
