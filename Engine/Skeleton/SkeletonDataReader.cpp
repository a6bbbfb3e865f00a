/*
 * Turns the JSON text of a ".skeleton" file into a SkeletonData and registers the loader for that
 * extension. Sections are read in dependency order: bones, slots, skins, then animations, so names
 * can be turned into indices as they are met. Each reading method checks the type and the member
 * names of its object, then its values, and appends the result only when it is complete. Problems
 * are reported through content_.Fail with a path such as "bones[2].parent", and the code after
 * such a call relies on it not returning.
 */
#include "Engine/Skeleton/SkeletonDataReader.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/ContentReader.h"
#include "Engine/Content/JsonDocument.h"
#include "Engine/Core/Errors.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Skeleton/Attachment.h"
#include "Engine/Skeleton/SkeletonData.h"

namespace engine {
namespace {

// Holds the state of reading one file: the ContentReader that reports errors against its name, and
// the data being filled.
class Reader {
 public:
  explicit Reader(const std::string& file) : content_(file) {}

  std::shared_ptr<SkeletonData> Read(JsonValue root) {
    auto data = std::make_shared<SkeletonData>();
    // ReadKey reaches the skins through this pointer. It does not own the data, so it is good only
    // while the data lives, which the local shared pointer ensures for the length of this call.
    data_ = data.get();
    Expect(root, JsonType::Object, "(file)");
    Only(root, "(file)", {"bones", "slots", "skins", "animations", "mixDuration"});
    if (JsonValue mix = root.Find("mixDuration"); mix.valid()) data->defaultMix = Float(mix, "mixDuration");
    // Checked on the stored value, so a file without the member passes with the default of 0,
    // which means changes without a mix.
    if (data->defaultMix < 0) content_.Fail("mixDuration", "a mix lasts no less than 0 seconds");
    JsonValue bones = Need(root, "bones", "(file)", JsonType::Array);
    for (size_t i = 0; i < bones.size(); ++i) ReadBone(*data, bones[i], "bones[" + std::to_string(i) + "]");
    if (data->bones.empty()) content_.Fail("bones", "a skeleton has at least one bone");
    // Slots come after bones because each names its bone, and before skins because each part names
    // its slot.
    if (JsonValue slots = root.Find("slots"); slots.valid()) {
      Expect(slots, JsonType::Array, "slots");
      for (size_t i = 0; i < slots.size(); ++i) ReadSlot(*data, slots[i], "slots[" + std::to_string(i) + "]");
    }
    if (JsonValue skins = root.Find("skins"); skins.valid()) {
      Expect(skins, JsonType::Array, "skins");
      for (size_t i = 0; i < skins.size(); ++i) ReadSkin(*data, skins[i], "skins[" + std::to_string(i) + "]");
    }
    // The default skin is settled only after all skins are read, so a file may declare it at any
    // position. When none is declared, an empty one goes to the front, which keeps defaultSkin
    // non-null and also listed in skins.
    data->defaultSkin = data->FindSkin("default");
    if (!data->defaultSkin) {
      data->defaultSkin = std::make_shared<Skin>("default");
      data->skins.insert(data->skins.begin(), data->defaultSkin);
    }
    // This check has to wait until the skins exist, as the slots were read before them. A part
    // found in any one skin is enough, so a slot may show something that the default skin lacks.
    for (const SlotData& slot : data->slots)
      if (!slot.attachment.empty() && !AnySkinHas(*data, data->FindSlot(slot.name), slot.attachment))
        content_.Fail("slots." + slot.name, "no skin has the part '" + slot.attachment + "'");
    // Animations come last, since their timelines name bones and slots and their keys name parts
    // of skins.
    if (JsonValue animations = root.Find("animations"); animations.valid()) {
      Expect(animations, JsonType::Array, "animations");
      for (size_t i = 0; i < animations.size(); ++i)
        ReadAnimation(*data, animations[i], "animations[" + std::to_string(i) + "]");
    }
    return data;
  }

 private:
  void Expect(JsonValue v, JsonType type, const std::string& where) {
    if (v.type() != type)
      content_.Fail(where,
                    std::string("expected ") + JsonValue::TypeName(type) + ", found " + JsonValue::TypeName(v.type()));
  }
  // A missing member is reported at the object itself, a member of the wrong type at its own path,
  // such as "slots[0].name".
  JsonValue Need(JsonValue object, const char* name, const std::string& where, JsonType type) {
    JsonValue v = object.Find(name);
    if (!v.valid()) content_.Fail(where, std::string("needs \"") + name + "\"");
    Expect(v, type, where + "." + name);
    return v;
  }
  // Rejects members outside the list, so a misspelt optional one, say "trun" for "turn", fails
  // instead of silently leaving the default in place.
  void Only(JsonValue object, const std::string& where, std::initializer_list<std::string_view> names) {
    for (JsonValue member : object)
      if (std::find(names.begin(), names.end(), member.key()) == names.end())
        content_.Fail(where, "no such member: '" + member.key() + "'");
  }
  std::string Text(JsonValue object, const char* name, const std::string& where) {
    return Need(object, name, where, JsonType::String).text();
  }
  // The reflected type of V drives the conversion, so one function reads floats, vectors and
  // colours.
  template <class V>
  V Value(JsonValue v, const std::string& where) {
    V out{};
    content_.ReadValue(TypeOf<V>(), &out, v, where);
    return out;
  }
  float Float(JsonValue v, const std::string& where) { return Value<float>(v, where); }
  // An optional member, else `fallback`.
  template <class V>
  V Opt(JsonValue object, const char* name, const std::string& where, V fallback) {
    // The fallback stands in only for an absent member; one that is present but malformed still
    // goes to Value.
    JsonValue v = object.Find(name);
    return v.valid() ? Value<V>(v, where + "." + name) : fallback;
  }

  void ReadBone(SkeletonData& data, JsonValue json, const std::string& where) {
    Expect(json, JsonType::Object, where);
    Only(json, where, {"name", "parent", "at", "turn", "scale"});
    BoneData b;
    b.name = Text(json, "name", where);
    // The new bone is not in the list yet, so any match is a true duplicate.
    if (data.FindBone(b.name) >= 0) content_.Fail(where, "a second bone named '" + b.name + "'");
    if (JsonValue parent = json.Find("parent"); parent.valid()) {
      Expect(parent, JsonType::String, where + ".parent");
      // Only bones already read can match, so a parent's index is below its child's, and a bone
      // can be neither its own parent nor part of a cycle. With "hip" first and "leg" second, leg
      // at index 1 gets parent 0. Skeleton::UpdateWorldTransform depends on this order.
      b.parent = data.FindBone(parent.text());
      if (b.parent < 0) content_.Fail(where + ".parent", "no bone '" + parent.text() + "' before this one");
    }
    const glm::vec2 at = Opt(json, "at", where, glm::vec2(0.0f));
    const glm::vec2 scale = Opt(json, "scale", where, glm::vec2(1.0f));
    b.x = at.x;
    b.y = at.y;
    b.rotation = Opt(json, "turn", where, 0.0f);
    b.scaleX = scale.x;
    b.scaleY = scale.y;
    data.bones.push_back(std::move(b));
  }

  void ReadSlot(SkeletonData& data, JsonValue json, const std::string& where) {
    Expect(json, JsonType::Object, where);
    Only(json, where, {"name", "bone", "tint", "shows"});
    SlotData s;
    s.name = Text(json, "name", where);
    if (data.FindSlot(s.name) >= 0) content_.Fail(where, "a second slot named '" + s.name + "'");
    const std::string bone = Text(json, "bone", where);
    s.bone = data.FindBone(bone);
    if (s.bone < 0) content_.Fail(where + ".bone", "no bone '" + bone + "'");
    s.color = Opt(json, "tint", where, Color::White());
    if (JsonValue shows = json.Find("shows"); shows.valid()) {
      Expect(shows, JsonType::String, where + ".shows");
      // Kept as a name, because no skin has been read yet to look it up in; Read checks it later.
      // Without the member it stays empty and the slot shows nothing in the setup pose.
      s.attachment = shows.text();
    }
    data.slots.push_back(std::move(s));
  }

  void ReadSkin(SkeletonData& data, JsonValue json, const std::string& where) {
    Expect(json, JsonType::Object, where);
    Only(json, where, {"name", "parts", "includes"});
    auto skin = std::make_shared<Skin>(Text(json, "name", where));
    // The skin joins the list only at the end, so it cannot include itself, and includes can name
    // earlier skins only.
    if (data.FindSkin(skin->name())) content_.Fail(where, "a second skin named '" + skin->name() + "'");
    // A skin may start from earlier skins and then add or replace parts.
    if (JsonValue includes = json.Find("includes"); includes.valid()) {
      Expect(includes, JsonType::Array, where + ".includes");
      for (JsonValue name : includes) {
        Expect(name, JsonType::String, where + ".includes");
        auto other = data.FindSkin(name.text());
        if (!other) content_.Fail(where + ".includes", "no skin '" + name.text() + "' before this one");
        skin->AddSkin(*other);
      }
    }
    // Own parts are read after the includes, so that they can replace an included part of the same
    // slot and name.
    if (JsonValue parts = json.Find("parts"); parts.valid()) {
      Expect(parts, JsonType::Array, where + ".parts");
      for (size_t i = 0; i < parts.size(); ++i)
        ReadPart(data, *skin, parts[i], where + ".parts[" + std::to_string(i) + "]");
    }
    data.skins.push_back(std::move(skin));
  }

  void ReadPart(SkeletonData& data, Skin& skin, JsonValue json, const std::string& where) {
    Expect(json, JsonType::Object, where);
    Only(json, where, {"slot", "name", "sprite", "at", "turn", "scale", "size", "tint"});
    const std::string slotName = Text(json, "slot", where);
    const int slot = data.FindSlot(slotName);
    if (slot < 0) content_.Fail(where + ".slot", "no slot '" + slotName + "'");
    auto a = std::make_shared<Attachment>();
    a->name = Text(json, "name", where);
    const std::string sprite = Text(json, "sprite", where);
    a->sprite = AssetCatalogue::LoadAsset<Sprite>(sprite);
    // Must come before the size is read, because the fallback there calls into the sprite.
    if (!a->sprite) content_.Fail(where + ".sprite", "no sprite '" + sprite + "'");
    const glm::vec2 at = Opt(json, "at", where, glm::vec2(0.0f));
    const glm::vec2 scale = Opt(json, "scale", where, glm::vec2(1.0f));
    // Without "size" the part takes the sprite's natural size. "scale" is stored apart from it, so
    // a part may carry both.
    const glm::vec2 size = Opt(json, "size", where, a->sprite->naturalSize());
    a->x = at.x;
    a->y = at.y;
    a->rotation = Opt(json, "turn", where, 0.0f);
    a->scaleX = scale.x;
    a->scaleY = scale.y;
    a->width = size.x;
    a->height = size.y;
    a->color = Opt(json, "tint", where, Color::White());
    // Copied first because a is moved from in the same call, and the order in which arguments are
    // evaluated is not fixed.
    const std::string name = a->name;
    skin.SetAttachment(slot, name, std::move(a));
  }

  // Searches all skins, not just the default one, since which skin will be worn is not known while
  // loading.
  static bool AnySkinHas(const SkeletonData& data, int slot, const std::string& name) {
    for (const auto& skin : data.skins)
      if (skin->GetAttachment(slot, name)) return true;
    return false;
  }

  void ReadAnimation(SkeletonData& data, JsonValue json, const std::string& where) {
    Expect(json, JsonType::Object, where);
    Only(json, where, {"name", "timelines"});
    Animation animation;
    animation.name = Text(json, "name", where);
    if (data.FindAnimation(animation.name)) content_.Fail(where, "a second animation named '" + animation.name + "'");
    JsonValue timelines = Need(json, "timelines", where, JsonType::Array);
    for (size_t i = 0; i < timelines.size(); ++i) {
      Timeline t = ReadTimeline(data, timelines[i], where + ".timelines[" + std::to_string(i) + "]");
      // Keys go by rising time, so the last is the latest of its timeline. Timelines ending at 0.5
      // and 1.2 give a duration of 1.2; one without keys adds nothing, and calling back() on it
      // would be undefined.
      if (!t.keys.empty()) animation.duration = std::max(animation.duration, t.keys.back().time);
      animation.timelines.push_back(std::move(t));
    }
    data.animations.push_back(std::move(animation));
  }

  // The property decides the kind, and the kind decides whether target is an index into slots or
  // into bones. Both must be settled before the keys are read, because ReadKey uses them.
  Timeline ReadTimeline(const SkeletonData& data, JsonValue json, const std::string& where) {
    Expect(json, JsonType::Object, where);
    Only(json, where, {"bone", "slot", "property", "keys"});
    Timeline t;
    const std::string property = Text(json, "property", where);
    if (property == "turn")
      t.kind = Timeline::Kind::Rotate;
    else if (property == "move")
      t.kind = Timeline::Kind::Translate;
    else if (property == "scale")
      t.kind = Timeline::Kind::Scale;
    else if (property == "shows")
      t.kind = Timeline::Kind::Attachment;
    else if (property == "tint")
      t.kind = Timeline::Kind::Color;
    else
      content_.Fail(where + ".property", "'" + property + "' is not turn, move, scale, shows or tint");
    const bool onSlot = t.kind == Timeline::Kind::Attachment || t.kind == Timeline::Kind::Color;
    if (onSlot) {
      // Only lets both "bone" and "slot" through, so the one that does not fit the property is
      // caught here with a clearer message.
      if (json.Find("bone").valid()) content_.Fail(where, "'" + property + "' keys a slot, not a bone");
      const std::string slot = Text(json, "slot", where);
      t.target = data.FindSlot(slot);
      if (t.target < 0) content_.Fail(where + ".slot", "no slot '" + slot + "'");
    } else {
      if (json.Find("slot").valid()) content_.Fail(where, "'" + property + "' keys a bone, not a slot");
      const std::string bone = Text(json, "bone", where);
      t.target = data.FindBone(bone);
      if (t.target < 0) content_.Fail(where + ".bone", "no bone '" + bone + "'");
    }
    JsonValue keys = Need(json, "keys", where, JsonType::Array);
    for (size_t i = 0; i < keys.size(); ++i) {
      const std::string kw = where + ".keys[" + std::to_string(i) + "]";
      Timeline::Key key = ReadKey(t, keys[i], kw);
      // Equal times are allowed: 0, 0.5, 0.5 passes, while 0.5 followed by 0.4 fails. A key
      // without "t" counts as time 0, so it fails after any later one.
      if (!t.keys.empty() && key.time < t.keys.back().time) content_.Fail(kw + ".t", "keys go by rising time");
      t.keys.push_back(std::move(key));
    }
    return t;
  }

  Timeline::Key ReadKey(const Timeline& t, JsonValue json, const std::string& where) {
    Expect(json, JsonType::Object, where);
    Only(json, where, {"t", "v", "ease"});
    Timeline::Key key;
    key.time = Opt(json, "t", where, 0.0f);
    if (key.time < 0) content_.Fail(where + ".t", "a key's time is not negative");
    JsonValue v = json.Find("v");
    if (!v.valid()) content_.Fail(where, "needs \"v\"");
    // The kind sets how many of the four values carry data: one for turn, two for move and scale,
    // four for tint. An attachment key uses the name instead.
    switch (t.kind) {
      case Timeline::Kind::Rotate:
        key.values[0] = Float(v, where + ".v");
        break;
      case Timeline::Kind::Translate:
      case Timeline::Kind::Scale: {
        const glm::vec2 xy = Value<glm::vec2>(v, where + ".v");
        key.values = {xy.x, xy.y, 0, 0};
        break;
      }
      case Timeline::Kind::Color: {
        const Color c = Value<Color>(v, where + ".v");
        key.values = {c.r, c.g, c.b, c.a};
        break;
      }
      case Timeline::Kind::Attachment:
        // An explicit null differs from a missing "v", which has already failed above; here the
        // attachment name stays empty.
        if (v.isNull()) break;  // hides the slot
        Expect(v, JsonType::String, where + ".v");
        key.attachment = v.text();
        // Looks under the timeline's own slot, so a part of the same name that belongs to another
        // slot does not count.
        if (!AnySkinHas(*data_, t.target, key.attachment))
          content_.Fail(where + ".v", "no skin has the part '" + key.attachment + "' for this slot");
        break;
    }
    // Without "ease" the key keeps the curve that Timeline::Key starts with.
    if (JsonValue ease = json.Find("ease"); ease.valid()) {
      if (ease.isString() && ease.text() == "linear") {
        key.curve = Timeline::Curve::Linear;
      } else if (ease.isString() && ease.text() == "step") {
        key.curve = Timeline::Curve::Stepped;
      } else if (ease.isArray() && ease.size() == 4) {
        key.curve = Timeline::Curve::Bezier;
        for (size_t n = 0; n < 4; ++n) key.bezier[n] = Float(ease[n], where + ".ease");
        // The array is [x1, y1, x2, y2] and only the x values are bounded. With both in 0..1 the
        // curve never runs back in time, so each moment has one value; y may leave the range to
        // overshoot, so [0.3, -0.5, 0.7, 1.5] is accepted.
        if (key.bezier[0] < 0 || key.bezier[0] > 1 || key.bezier[2] < 0 || key.bezier[2] > 1)
          content_.Fail(where + ".ease", "the control points' times lie in 0..1");
      } else {
        content_.Fail(where + ".ease", "expected \"linear\", \"step\" or [x1, y1, x2, y2]");
      }
    }
    return key;
  }

  ContentReader content_;
  const SkeletonData* data_ = nullptr;
};

std::shared_ptr<Asset> LoadSkeletonFile(const std::filesystem::path& file, const std::string&) {
  return SkeletonDataReader::Read(AssetDatabase::ReadTextFile(file), file.string());
}

// The constant exists for its initialiser, which registers the loader during static
// initialisation; its value carries no information.
const bool kRegistered = [] {
  AssetDatabase::RegisterFileLoader(".skeleton", &LoadSkeletonFile);
  return true;
}();

}  // namespace

std::shared_ptr<SkeletonData> SkeletonDataReader::Read(const std::string& text, const std::string& file) {
  JsonDocument doc;
  try {
    // Only parsing is guarded: a syntax error is turned into a ContentError that starts with the
    // file name, so callers see one error type for bad text. Errors raised while the values are
    // read pass through unchanged.
    doc = JsonDocument::Parse(text);
  } catch (const JsonError& e) {
    throw ContentError(file + ": " + e.what());
  }
  return Reader(file).Read(doc.root());
}

}  // namespace engine
