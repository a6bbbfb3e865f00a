#include "Script/FunctionalString.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

std::string ArrayString::sb;
std::unordered_map<std::string, int> ArrayString::_dupDict;

namespace {

template <size_t N>
bool IsOneOf(char c, const char (&set)[N]) {
  return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

// The white space that number texts may carry around them.
bool IsNumberSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimNumberSpace(std::string_view s) {
  while (!s.empty() && IsNumberSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsNumberSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Empty, or nothing but white space (Unicode's, as far as the text is valid UTF-8).
bool IsBlank(const std::string& s) {
  try {
    for (auto it = s.begin(); it != s.end();) {
      const uint32_t c = utf8::next(it, s.end());
      const bool space = (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
                         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
                         c == 0x3000;
      if (!space) return false;
    }
  } catch (const utf8::exception&) {
    return false;
  }
  return true;
}

std::vector<std::string> SplitKeepEmpty(const std::string& s, char at) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t pos = s.find(at, start);
    if (pos == std::string::npos) {
      pieces.push_back(s.substr(start));
      return pieces;
    }
    pieces.push_back(s.substr(start, pos - start));
    start = pos + 1;
  }
}

// Rough power of ten of a clean number text ("123.4e5" gives 7), for values beyond a double.
int64_t DecimalMagnitude(const std::string& clean) {
  const size_t e = clean.find('e');
  const std::string mantissa = clean.substr(0, e);
  int64_t exponent = 0;
  if (e != std::string::npos) {
    const char* first = clean.data() + e + 1;
    if (*first == '+') ++first;
    if (std::from_chars(first, clean.data() + clean.size(), exponent).ec != std::errc()) {
      exponent = clean[e + 1] == '-' ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    }
  }
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t firstNonZero = mantissa.find_first_not_of("0.");
  if (firstNonZero == std::string::npos) return std::numeric_limits<int32_t>::min();  // zero
  const int64_t position = firstNonZero < point ? static_cast<int64_t>(point - firstNonZero - 1)
                                                : -static_cast<int64_t>(firstNonZero - point);
  return position + exponent;
}

}  // namespace

// --- ArrayString -----------------------------------------------------------------------------

void ArrayString::Parse(const std::string& source, bool clearOld) {
  if (clearOld) array.clear();
  sb.clear();
  for (char c : source) {
    if (c == '\n' || c == ' ') continue;
    if (IsOneOf(c, SPLIT_CHAR)) {
      array.push_back(sb);
      sb.clear();
    } else if (!IsOneOf(c, QUATE_CHAR)) {
      sb.push_back(c);
    }
  }
  if (!sb.empty()) array.push_back(sb);
  sb.clear();
}

std::optional<std::string> ArrayString::GetString(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= array.size()) return std::nullopt;
  return array[static_cast<size_t>(index)];
}

bool ArrayString::Contains(const std::string& value) const {
  return std::find(array.begin(), array.end(), value) != array.end();
}

bool ArrayString::HasDuplicata(const std::vector<std::string>& other) const {
  _dupDict.clear();
  for (const std::string& item : array) _dupDict[item] = 1;
  for (const std::string& text : other) {
    if (_dupDict.count(text)) return true;
  }
  return false;
}

std::string ArrayString::ToString() const {
  std::string out;
  for (size_t i = 0; i < array.size(); ++i) {
    if (i > 0) out += ", ";
    out += array[i];
  }
  return out;
}

// --- DoubleArrayString -----------------------------------------------------------------------

void DoubleArrayString::Parse(const std::string& source) {
  array.clear();
  ArrayString outer;
  outer.Parse(source);
  for (const std::string& item : outer.array) {
    ArrayString inner;
    inner.Parse(item);
    array.push_back(std::move(inner.array));
  }
}

// --- ParametricString ------------------------------------------------------------------------

void ParametricString::Parse(const std::string& source) {
  ArrayString items;
  items.Parse(source);
  dicValues.clear();
  ++_version;
  for (const std::string& item : items.array) {
    if (IsBlank(item)) continue;
    std::vector<std::string> pieces = SplitKeepEmpty(item, '=');
    if (pieces.size() > 2) continue;
    std::string key = std::move(pieces[0]);
    std::string value = pieces.size() == 2 ? std::move(pieces[1]) : std::string();
    if (Find(key)) {
      throw std::invalid_argument("parameter '" + key + "' is given twice in \"" + source + "\"");
    }
    dicValues.emplace_back(std::move(key), std::move(value));
  }
}

const std::string* ParametricString::Find(const std::string& key) const {
  for (const auto& [k, v] : dicValues) {
    if (k == key) return &v;
  }
  return nullptr;
}

bool ParametricString::HasParameter(const std::string& parameterName) const {
  return Find(parameterName) != nullptr;
}

bool ParametricString::HasDuplicate(const ArrayString& arrayString) const {
  return std::any_of(arrayString.array.begin(), arrayString.array.end(),
                     [this](const std::string& item) { return Find(item) != nullptr; });
}

std::optional<std::string> ParametricString::GetParameter(const std::string& parameterName) const {
  if (const std::string* v = Find(parameterName)) return *v;
  return std::nullopt;
}

std::string ParametricString::GetAsString(const std::string& parameterName, const std::string& defaultValue) const {
  const std::string* v = Find(parameterName);
  return v ? *v : defaultValue;
}

int32_t ParametricString::GetAsInt(const std::string& parameterName, int32_t defaultValue) const {
  const std::string* v = Find(parameterName);
  if (!v) return defaultValue;
  return ReadInt(*v).value_or(defaultValue);
}

float ParametricString::GetAsfloat(const std::string& parameterName, float defaultValue) const {
  const std::string* v = Find(parameterName);
  if (!v) return defaultValue;
  return ReadFloat(*v).value_or(defaultValue);
}

bool ParametricString::GetAsBool(const std::string& parameterName, bool defaultValue) const {
  const std::string* v = Find(parameterName);
  if (!v) return defaultValue;
  if (*v == "+" || EqualsIgnoreCase(*v, "TRUE")) return true;
  if (*v == "-" || EqualsIgnoreCase(*v, "FALSE")) return false;
  return defaultValue;
}

bool ParametricString::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

std::optional<int64_t> ParametricString::ReadInt64(std::string_view text) {
  std::string_view s = TrimNumberSpace(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || !std::all_of(s.begin(), s.end(), IsDigit)) return std::nullopt;
  // Read the magnitude unsigned so that the most negative value still fits.
  uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  constexpr uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  if (negative) {
    if (magnitude > maxPositive + 1) return std::nullopt;
    return magnitude == maxPositive + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
  }
  if (magnitude > maxPositive) return std::nullopt;
  return static_cast<int64_t>(magnitude);
}

std::optional<int32_t> ParametricString::ReadInt(std::string_view text) {
  std::optional<int64_t> wide = ReadInt64(text);
  if (!wide || !std::in_range<int32_t>(*wide)) return std::nullopt;
  return static_cast<int32_t>(*wide);
}

std::optional<float> ParametricString::ReadFloat(std::string_view text) {
  std::string_view s = TrimNumberSpace(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  const float sign = negative ? -1.0f : 1.0f;
  if (EqualsIgnoreCase(s, "Infinity")) return sign * std::numeric_limits<float>::infinity();
  if (EqualsIgnoreCase(s, "NaN")) return std::numeric_limits<float>::quiet_NaN();

  // Shape check: digits with group separators (after a first digit), an optional point with
  // digits, an optional exponent; at least one mantissa digit. Then read without the groups.
  std::string clean;
  size_t i = 0;
  bool digits = false;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      digits = true;
      clean.push_back(s[i]);
    } else if (s[i] == ',' && digits) {
      continue;
    } else {
      break;
    }
  }
  if (i < s.size() && s[i] == '.') {
    clean.push_back('.');
    for (++i; i < s.size() && IsDigit(s[i]); ++i) {
      digits = true;
      clean.push_back(s[i]);
    }
  }
  if (!digits) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
    const size_t firstDigit = j;
    for (; j < s.size() && IsDigit(s[j]); ++j) exponent.push_back(s[j]);
    if (j == firstDigit) return std::nullopt;
    clean += exponent;
    i = j;
  }
  if (i != s.size()) return std::nullopt;

  float value = 0.0f;
  auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large gives infinity and too small zero, as the float reading of the platform does.
    double wide = 0.0;
    auto [wideEnd, wideError] = std::from_chars(clean.data(), clean.data() + clean.size(), wide);
    (void)wideEnd;
    if (wideError == std::errc()) {
      value = std::fabs(wide) > std::numeric_limits<float>::max() ? std::numeric_limits<float>::infinity()
                                                                  : static_cast<float>(std::fabs(wide));
    } else {
      value = DecimalMagnitude(clean) > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
  } else if (error != std::errc() || end != clean.data() + clean.size()) {
    return std::nullopt;
  }
  return sign * value;
}

// --- FunctionalString ------------------------------------------------------------------------

void FunctionalString::Parse(const std::string& source) {
  if (source.empty()) return;
  std::vector<std::string> pieces = SplitKeepEmpty(source, '(');
  name = pieces[0];
  if (pieces.size() >= 2) {
    std::string inside = pieces[1];
    inside.erase(std::remove(inside.begin(), inside.end(), ')'), inside.end());
    parameters.Parse(inside);
  }
}

std::string FunctionalString::FirstName() const {
  return parameters.dicValues.empty() ? std::string() : parameters.dicValues.front().first;
}

float FunctionalString::GetAsFloat(float defaultValue) const {
  if (!name) return defaultValue;
  return ParametricString::ReadFloat(*name).value_or(defaultValue);
}
