#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/content/action.h"
#include "engine/content/asset.h"
#include "engine/content/content.h"
#include "engine/content/read_context.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

// How each type of field is read from content. Another type joins with an overload of
// `ReadValue` in this namespace, or with a member `void Read(const Json&, const ReadContext&)`.
// Readers throw `DataError`.
namespace kolvar {

/// What can be done with a field without knowing its type.
struct FieldType {
  void (*read)(void* field, const Json& value, const ReadContext& context);
  void (*assign)(void* field, const void* from);
  void (*redirect)(void* field, const CopyMap& copies);
  Json (*show)(const void* field);
  bool (*is_empty)(const void* field);  ///< Only references are ever empty.
  int floats;                           ///< 1 to 4 for a float, vector or colour, else 0.
};

struct Field {
  std::string_view name;
  void* address;
  const FieldType* type;
  bool optional;

  void Read(const Json& value, const ReadContext& context = {}) const {
    type->read(address, value, context);
  }
  /// For tests and tools: a reference shows as a name, a list as its length.
  Json Show() const { return type->show(address); }
  /// The components of a float, vector or colour; none for any other type.
  float* Floats() const { return type->floats ? static_cast<float*>(address) : nullptr; }
};

template <class T>
const FieldType& FieldTypeOf();

/// The authored fields of one object.
class FieldList {
 public:
  /// `names` is the argument list as it is written in KOLVAR_FIELDS.
  template <class... Members>
  void Add(std::string_view names, Members&&... members) {
    (AddMember(names, members), ...);
  }

  const Field* Find(std::string_view name) const;
  const std::vector<Field>& All() const { return fields_; }

  /// Reads a map of fields; a null value leaves its field alone. Gives every problem found.
  std::vector<std::string> Read(const Json& map, const ReadContext& context) const;
  void CopyFrom(const FieldList& source, const CopyMap& copies) const;
  void Redirect(const CopyMap& copies) const;

 private:
  template <class T>
  void AddMember(std::string_view& names, T& member) {
    AddNext(names, &member, FieldTypeOf<T>(), false);
  }
  template <class T>
  void AddMember(std::string_view& names, OptionalField<T>& member) {
    AddNext(names, &member.field, FieldTypeOf<T>(), true);
  }
  void AddNext(std::string_view& names, void* address, const FieldType& type, bool optional);

  std::vector<Field> fields_;
};

template <class T>
concept Record = requires(T& record, FieldList& list) {
  record.ListFields(list);
};

template <Record T>
FieldList FieldsOf(T& record) {
  FieldList list;
  record.ListFields(list);
  return list;
}

void ReadValue(bool& field, const Json& value, const ReadContext&);
void ReadValue(int& field, const Json& value, const ReadContext&);
void ReadValue(int64_t& field, const Json& value, const ReadContext&);
void ReadValue(float& field, const Json& value, const ReadContext&);
void ReadValue(double& field, const Json& value, const ReadContext&);
void ReadValue(std::string& field, const Json& value, const ReadContext&);
/// One number stands for all components; components that a short list lacks are left alone.
void ReadValue(Vec2& field, const Json& value, const ReadContext&);
void ReadValue(Vec3& field, const Json& value, const ReadContext&);
void ReadValue(Vec4& field, const Json& value, const ReadContext&);
/// "#rrggbb", "#rrggbbaa", a name from `colors` in engine.yaml, or a list of channels.
void ReadValue(Color& field, const Json& value, const ReadContext&);
/// [[input, value], ...], or {smooth: [[input, value], ...]}.
void ReadValue(Curve& field, const Json& value, const ReadContext&);
/// A layer's name, a list of them, "all", or {except: [...]}.
void ReadValue(LayerMask& field, const Json& value, const ReadContext&);
void ReadValue(Json& field, const Json& value, const ReadContext&);

namespace detail {

size_t ReadEnum(const std::vector<std::string_view>& names, const Json& value);
void ReadRecord(const FieldList& fields, const Json& value, const ReadContext& context);
[[noreturn]] void RethrowForItem(size_t index, const DataError& error);

template <class T>
Object* PickFrom(Node& node) {
  if constexpr (std::is_same_v<T, Node>) {
    return &node;
  } else {
    return dynamic_cast<Object*>(node.Get<T>());
  }
}

template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIsA<Family<Args...>, Family> = true;

template <class T>
concept Collection = kIsA<T, std::vector> || requires(T& array) {
  array.fill(array[0]);
};

}  // namespace detail

template <class E>
requires std::is_enum_v<E>
void ReadValue(E& field, const Json& value, const ReadContext&) {
  field = static_cast<E>(detail::ReadEnum(detail::EnumNames<E>(), value));
}

template <class T>
concept ReadsItself = requires(T& field, const Json& value, const ReadContext& context) {
  field.Read(value, context);
};

template <class T>
requires Record<T> || ReadsItself<T>
void ReadValue(T& field, const Json& value, const ReadContext& context) {
  if constexpr (ReadsItself<T>) {
    field.Read(value, context);
  } else {
    detail::ReadRecord(FieldsOf(field), value, context);
  }
}

template <class T>
void ReadValue(Ref<T>& field, const Json& value, const ReadContext& context) {
  if (value.IsNull()) return;
  field = Ref<T>::Cast(context.FindOne(value.ToText(), detail::PickFrom<T>));
}

template <class T>
void ReadValue(Asset<T>& field, const Json& value, const ReadContext& context) {
  if constexpr (requires { T::FromJson(value); }) {
    if (value.IsMap()) return void(field = T::FromJson(value));
  }
  if (value.IsNull() || value.AsString().empty()) return void(field = nullptr);
  if (!T::Exists(value.AsString())) value.Reject("the name of an asset that exists");
  field = Asset<T>(value.AsString());
  if (context.preload) field.Get();
}

template <class T>
void ReadValue(Template<T>& field, const Json& value, const ReadContext& context) {
  if (value.IsNull()) return;
  field.Read(value, context.file);
  if (context.preload && !detail::PickFrom<T>(field.Original())) {
    value.Reject("a template whose root has the component needed");
  }
}

template <class T>
void ReadValue(std::optional<T>& field, const Json& value, const ReadContext& context) {
  ReadValue(field.emplace(), value, context);
}

/// A list of references can also be one path with a "*": "Seat*".
template <detail::Collection T>
void ReadValue(T& field, const Json& value, const ReadContext& context) {
  using Item = typename T::value_type;
  if constexpr (detail::kIsA<T, std::vector>) {
    field.clear();
    if constexpr (detail::kIsA<Item, Ref>) {
      if (value.IsString()) {
        using Target = std::remove_pointer_t<decltype(Item().Get())>;
        for (Object* match : context.FindAll(value.AsString(), detail::PickFrom<Target>)) {
          field.push_back(Item::Cast(match));
        }
        return;
      }
    }
    field.resize(value.AsList().size());
  } else if (value.AsList().size() != field.size()) {
    value.Reject("a list of " + std::to_string(field.size()));
  }
  for (size_t i = 0; i < field.size(); ++i) {
    try {
      Item item{};
      ReadValue(item, value.AsList()[i], context);
      field[i] = std::move(item);
    } catch (const DataError& error) {
      detail::RethrowForItem(i, error);
    }
  }
}

namespace detail {

template <class T>
void Redirect(T& field, const CopyMap& copies) {
  if constexpr (kIsA<T, Ref>) {
    field = T::Cast(copies.Of(dynamic_cast<Object*>(field.Get())));
  } else if constexpr (requires { field.Redirect(copies); }) {
    field.Redirect(copies);
  } else if constexpr (Record<T>) {
    FieldsOf(field).Redirect(copies);
  } else if constexpr (kIsA<T, std::optional>) {
    if (field) Redirect(*field, copies);
  } else if constexpr (Collection<T>) {
    if constexpr (std::is_class_v<typename T::value_type>) {
      for (auto& item : field) Redirect(item, copies);
    }
  }
}

template <class T>
inline constexpr bool kIsReference = kIsA<T, Ref> || kIsA<T, Asset> || kIsA<T, Template>;

template <class T>
Json Show(const T& field) {
  if constexpr (std::is_enum_v<T>) {
    return EnumName(field);
  } else if constexpr (kIsA<T, Ref>) {
    return field ? Json(dynamic_cast<Object&>(*field).Describe()) : Json();
  } else if constexpr (kIsReference<T>) {
    return field.Name();
  } else if constexpr (Collection<T>) {
    return static_cast<int>(field.size());
  } else if constexpr (std::is_convertible_v<T, Json>) {
    return field;
  } else {
    return {};
  }
}

template <class T>
inline constexpr bool kIsFloats =
    std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
    std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;

/// How many floats a field of `T` is, for those that animation can write; 0 for the rest.
template <class T>
constexpr int FloatCount() {
  if constexpr (std::is_same_v<T, float>) {
    return 1;
  } else if constexpr (std::is_same_v<T, Color>) {
    return 4;
  } else if constexpr (kIsFloats<T>) {
    return T::length();
  } else {
    return 0;
  }
}

}  // namespace detail

template <class T>
const FieldType& FieldTypeOf() {
  static constexpr FieldType kType{
      .read =
          [](void* field, const Json& value, const ReadContext& context) {
            ReadValue(*static_cast<T*>(field), value, context);
          },
      .assign = [](void* field,
                   const void* from) { *static_cast<T*>(field) = *static_cast<const T*>(from); },
      .redirect = [](void* field,
                     const CopyMap& copies) { detail::Redirect(*static_cast<T*>(field), copies); },
      .show = [](const void* field) { return detail::Show(*static_cast<const T*>(field)); },
      .is_empty =
          []([[maybe_unused]] const void* field) {
            if constexpr (detail::kIsReference<T>) return !*static_cast<const T*>(field);
            return false;
          },
      .floats = detail::FloatCount<T>(),
  };
  return kType;
}

namespace detail {
void ReadDocument(const Field& into, std::string_view name);
}

/// Reads a whole document, such as "DataBases/Cars", into a record or a list of records.
/// A problem is logged as an error that names the file and the field.
template <class T>
T ReadTable(std::string_view name) {
  T table{};
  detail::ReadDocument({"", &table, &FieldTypeOf<T>(), false}, name);
  return table;
}

}  // namespace kolvar
