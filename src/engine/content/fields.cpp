/*
 * Fills the fields of components and records from JSON. AddNext builds a FieldList by pairing the
 * names in the text of a KOLVAR_FIELDS list with member addresses; Read then matches map keys to
 * those names and calls the reader of each field's type. The ReadValue overloads are those
 * readers, and report bad input by throwing DataError. FieldList::Read gathers these errors as
 * texts, so one bad field does not hide the others.
 */
#include "engine/content/fields.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace kolvar {
namespace {

// `components` points at the first of `count` adjacent floats. A lone number fills them all, so 2
// gives a Vec3 of (2, 2, 2). A shorter list leaves the rest as they were: [5, 6] over (1, 2, 3)
// gives (5, 6, 3).
void ReadFloats(float* components, size_t count, const Json& value) {
  if (value.IsNumber()) {
    std::fill_n(components, count, value.AsFloat());
    return;
  }
  if (!value.IsList() || value.AsList().size() < 2 || value.AsList().size() > count) {
    value.Reject(Format("a number or a list of up to {}", count));
  }
  for (const Json& component : value.AsList()) *components++ = component.AsFloat();
}

}  // namespace

// Takes one name off the front of `names`, so calls must come in the order of the list.
// "Optional(target_), speed_" yields "target" and leaves " speed_" for the next call.
void FieldList::AddNext(std::string_view& names, void* address, const FieldType& type,
                        bool optional) {
  const size_t comma = std::min(names.find(','), names.size());
  std::string_view name = Trim(names.substr(0, comma));
  names.remove_prefix(std::min(comma + 1, names.size()));
  if (optional) {
    name.remove_prefix(name.find('(') + 1);
    name = Trim(name.substr(0, name.find(')')));
  }
  // A private member keeps its underscore to itself.
  if (name.ends_with('_')) name.remove_suffix(1);
  // A class with no list of its own repeats its base's.
  if (!Find(name)) fields_.push_back({name, address, &type, optional});
}

const Field* FieldList::Find(std::string_view name) const {
  const auto field = std::ranges::find(fields_, name, &Field::name);
  return field == fields_.end() ? nullptr : &*field;
}

std::vector<std::string> FieldList::Read(const Json& map, const ReadContext& context) const {
  std::vector<std::string> problems;
  for (const auto& [name, value] : map.AsMap()) {
    try {
      const Field* field = Find(name);
      if (!field) throw DataError("there is no such field");
      // Null counts as not given and keeps the field's present value.
      if (!value.IsNull()) field->Read(value, context);
    } catch (const DataError& error) {
      problems.push_back(Format("{}: {}", name, error.what()));
    }
  }
  for (const Field& field : fields_) {
    // A required field passes if it already holds something. One whose value failed to read is not
    // reported a second time, as its entry in the map is not null.
    if (!field.optional && map[field.name].IsNull() && field.type->is_empty(field.address)) {
      problems.push_back(Format("{}: is required", field.name));
    }
  }
  return problems;
}

// Pairs fields by position, so both lists must come from the same class. Redirect has to follow
// the assignments, which would otherwise overwrite its work with the source's references.
void FieldList::CopyFrom(const FieldList& source, const CopyMap& copies) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i].type->assign(fields_[i].address, source.fields_[i].address);
  }
  Redirect(copies);
}

void FieldList::Redirect(const CopyMap& copies) const {
  for (const Field& field : fields_) field.type->redirect(field.address, copies);
}

void ReadValue(bool& field, const Json& value, const ReadContext&) { field = value.AsBool(); }
void ReadValue(int& field, const Json& value, const ReadContext&) { field = value.AsInt(); }
void ReadValue(int64_t& field, const Json& value, const ReadContext&) { field = value.AsInt64(); }
void ReadValue(float& field, const Json& value, const ReadContext&) { field = value.AsFloat(); }
void ReadValue(double& field, const Json& value, const ReadContext&) { field = value.AsDouble(); }
void ReadValue(Json& field, const Json& value, const ReadContext&) { field = value; }
void ReadValue(Vec2& field, const Json& value, const ReadContext&) {
  ReadFloats(&field.x, 2, value);
}
void ReadValue(Vec3& field, const Json& value, const ReadContext&) {
  ReadFloats(&field.x, 3, value);
}
void ReadValue(Vec4& field, const Json& value, const ReadContext&) {
  ReadFloats(&field.x, 4, value);
}

void ReadValue(std::string& field, const Json& value, const ReadContext&) {
  // An unquoted number in content, such as 12, is accepted as the text "12".
  field = value.IsNumber() ? value.Dump() : value.AsString();
}

void ReadValue(Color& field, const Json& value, const ReadContext&) {
  if (value.IsList()) {
    // Starting from 1 makes a list of three channels opaque.
    Vec4 channels(1);
    ReadFloats(&channels.x, 4, value);
    field = {channels.r, channels.g, channels.b, channels.a};
    return;
  }
  // A name in the engine document's `colors` comes first; other text is parsed as a colour itself.
  const Json* named = Content::Read("engine")["colors"].Find(value.AsString());
  const auto color = Color::Parse((named ? *named : value).AsString());
  if (!color) value.Reject("a colour");
  field = *color;
}

void ReadValue(Curve& field, const Json& value, const ReadContext& context) {
  field.smooth = value.IsMap();
  ReadValue(field.keys, field.smooth ? value["smooth"] : value, context);
  // Equal neighbours are refused as well: x values 0, 1, 1 fail because 1 >= 1.
  if (std::ranges::adjacent_find(field.keys, std::greater_equal(), &Vec2::x) != field.keys.end()) {
    value.Reject("keys in rising order");
  }
}

void ReadValue(LayerMask& field, const Json& value, const ReadContext& context) {
  if (value.IsMap()) {
    // `except` takes any form that a mask does, even a list; its bits are then flipped, so an
    // empty list selects every bit.
    ReadValue(field, value["except"], context);
    field.bits = ~field.bits;
  } else if (value.IsList()) {
    // Cleared first, or layers already in the field would stay selected.
    field.bits = 0;
    for (const Json& name : value.AsList()) field.bits |= LayerMask::Of({name.AsString()}).bits;
  } else {
    field = value.AsString() == "all" ? LayerMask() : LayerMask::Of({value.AsString()});
  }
}

namespace detail {

size_t ReadEnum(const std::vector<std::string_view>& names, const Json& value) {
  std::vector<std::string> members;
  for (size_t i = 0; i < names.size(); ++i) {
    // An empty name marks a value that content cannot choose. Skipping it keeps the index right:
    // in {"", "left", "right"}, "right" is still 2.
    if (names[i].empty()) continue;
    if (value.IsString() && value.AsString() == names[i]) return i;
    members.emplace_back(names[i]);
  }
  value.Reject("one of " + Join(members, ", "));
}

void ReadRecord(const FieldList& fields, const Json& value, const ReadContext& context) {
  // All problems go into one error, which the enclosing Read then lists under the record's own
  // field name.
  const std::vector<std::string> problems = fields.Read(value, context);
  if (!problems.empty()) throw DataError(Join(problems, "; "));
}

void RethrowForItem(size_t index, const DataError& error) {
  throw DataError(Format("item {}: {}", index, error.what()));
}

// Logs a failure instead of throwing, so the caller carries on with whatever `into` holds by then.
void ReadDocument(const Field& into, std::string_view name) {
  try {
    into.Read(Content::Read(name), {.file = std::string(name)});
  } catch (const DataError& error) {
    Log::Error("{}.yaml: {}", name, error.what());
  }
}

}  // namespace detail
}  // namespace kolvar
