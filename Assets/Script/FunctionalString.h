#pragma once
// Readers for the short configuration texts written into asset fields:
//   ArrayString        "a, b; c @ d"            -> [a, b, c, d]
//   DoubleArrayString  "(a,b);(c)"              -> [[a], [b], [c]]
//   ParametricString   "speed=1.5, name=abc"    -> speed->1.5, name->abc
//   FunctionalString   "Feed(rate=2, on=true)"  -> Feed with rate->2, on->true
// Texts are UTF-8. Numbers read the same on every device: optional sign, digits, the point as
// decimal separator, ',' as group separator and an exponent for floats, white space around.
// Main thread only: every list parse shares one builder and every duplicate test one set.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Reflection/ClassBuilder.h"

class IParsableString {
 public:
  virtual ~IParsableString() = default;
  // Fills the object from the source text.
  virtual void Parse(const std::string& source) = 0;
};

class ArrayString : public IParsableString {
 public:
  std::vector<std::string> array;

  // Replaces the items.
  void Parse(const std::string& source) override { Parse(source, true); }
  // A separator always ends an item (an empty one too); the end of the text only a non-empty one.
  // Blanks and line feeds are dropped first, brackets wherever they are.
  void Parse(const std::string& source, bool clearOld);
  // Empty when index is outside the list.
  std::optional<std::string> GetString(int32_t index) const;
  bool Contains(const std::string& value) const;
  // Whether any text of `other` is also an item of this list.
  bool HasDuplicata(const std::vector<std::string>& other) const;
  // Items joined by ", ".
  std::string ToString() const;

 protected:
  static constexpr char SPLIT_CHAR[] = {',', ';', '@'};
  static constexpr char QUATE_CHAR[] = {'(', '{', ')', '}'};
  static std::string sb;
  static std::unordered_map<std::string, int> _dupDict;
};

class DoubleArrayString : public IParsableString {
 public:
  std::vector<std::vector<std::string>> array;

  // Every item of the list parse, parsed again as a list; replaces the lists.
  void Parse(const std::string& source) override;
};

class ParametricString : public IParsableString {
 public:
  // Key to value in the order of the source; keys compare exactly. Parameter texts are a few
  // entries long, so a flat list beats a hash table here.
  std::vector<std::pair<std::string, std::string>> dicValues;

  // Replaces the entries. Items with three or more '=' pieces are ignored; a key given twice
  // throws std::invalid_argument, keeping the entries before it.
  void Parse(const std::string& source) override;

  bool HasParameter(const std::string& parameterName) const;
  // Whether some item of `arrayString` is a key here.
  bool HasDuplicate(const ArrayString& arrayString) const;
  std::optional<std::string> GetParameter(const std::string& parameterName) const;
  std::string GetAsString(const std::string& parameterName, const std::string& defaultValue) const;
  int32_t GetAsInt(const std::string& parameterName, int32_t defaultValue) const;
  float GetAsfloat(const std::string& parameterName, float defaultValue) const;
  // "+" and "TRUE" are true, "-" and "FALSE" false, in any letter case; anything else the default.
  bool GetAsBool(const std::string& parameterName, bool defaultValue) const;
  // A member name in any letter case (as ENGINE_ENUM declares it), or a number.
  template <class T>
  T GetAsEnum(const std::string& parameterName, T defaultValue) const;

  // A lazy walk over the entries whose value reads as a T, in entry order. Each begin() starts a
  // new walk; re-parsing the parameters under a walk makes its next step throw std::logic_error.
  template <class T>
  class NumberSequence {
   public:
    class iterator {
     public:
      using value_type = std::pair<std::string, T>;
      using difference_type = std::ptrdiff_t;
      iterator() = default;
      const value_type& operator*() const { return _current; }
      const value_type* operator->() const { return &_current; }
      iterator& operator++() {
        Advance();
        return *this;
      }
      void operator++(int) { Advance(); }
      bool operator==(std::default_sentinel_t) const { return _owner == nullptr; }

     private:
      friend class NumberSequence;
      explicit iterator(const ParametricString* owner)
          : _owner(owner), _version(owner->_version), _size(owner->dicValues.size()) {
        Advance();
      }
      void Advance();

      const ParametricString* _owner = nullptr;  // null once the walk has ended
      uint64_t _version = 0;
      size_t _size = 0;
      size_t _next = 0;
      value_type _current;
    };

    iterator begin() const { return iterator(_owner); }
    std::default_sentinel_t end() const { return {}; }

   private:
    friend class ParametricString;
    explicit NumberSequence(const ParametricString* owner) : _owner(owner) {}
    const ParametricString* _owner;
  };

  NumberSequence<int32_t> GetIntEnumerator() const { return NumberSequence<int32_t>(this); }
  NumberSequence<float> GetFloatEnumerator() const { return NumberSequence<float>(this); }

  // The number readers behind the getters; empty when the text is not such a number.
  static std::optional<int32_t> ReadInt(std::string_view text);
  static std::optional<int64_t> ReadInt64(std::string_view text);
  static std::optional<float> ReadFloat(std::string_view text);

 private:
  const std::string* Find(const std::string& key) const;
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

  uint64_t _version = 0;  // bumped by every parse, so running walks notice
};

class FunctionalString : public IParsableString {
 public:
  std::optional<std::string> name;  // empty until a parse sets it
  ParametricString parameters;

  // "Name(params)": name is the text before the first '(' as it stands, the parameters the text
  // after it without ')'; a later '(' and what follows are ignored. Without '(' the parameters
  // keep what they held; an empty source changes nothing.
  void Parse(const std::string& source) override;
  const std::optional<std::string>& GetFunName() const { return name; }
  // Key of the first parameter; empty when there is none.
  std::string FirstName() const;
  // The name (not a parameter) read as a number.
  float GetAsFloat(float defaultValue) const;
};

// ---------------------------------------------------------------------------------------------

template <class T>
T ParametricString::GetAsEnum(const std::string& parameterName, T defaultValue) const {
  static_assert(std::is_enum_v<T>);
  const std::string* value = Find(parameterName);
  if (!value) return defaultValue;
  for (const auto& [member, number] : engine::EnumReflection<T>::Members()) {
    if (EqualsIgnoreCase(member, *value)) return static_cast<T>(number);
  }
  using U = std::underlying_type_t<T>;
  if (auto number = ReadInt64(*value)) {
    if (std::in_range<U>(*number)) return static_cast<T>(static_cast<U>(*number));
  }
  return defaultValue;
}

template <class T>
void ParametricString::NumberSequence<T>::iterator::Advance() {
  if (!_owner) return;
  if (_owner->_version != _version || _owner->dicValues.size() != _size) {
    throw std::logic_error("the parameters changed while they were being walked");
  }
  const auto& entries = _owner->dicValues;
  while (_next < entries.size()) {
    const auto& [key, text] = entries[_next++];
    std::optional<T> number;
    if constexpr (std::is_same_v<T, float>) {
      number = ReadFloat(text);
    } else {
      static_assert(std::is_same_v<T, int32_t>);
      number = ReadInt(text);
    }
    if (number) {
      _current = {key, *number};
      return;
    }
  }
  _owner = nullptr;
}
