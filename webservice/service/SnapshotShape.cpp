/*
 * Checks a snapshot's shape while the JSON parser streams through it, without building a document.
 * The parser calls ShapeCheck for each value, key and bracket; key() remembers the current
 * top-level member and its expected kind, and the value callbacks compare what arrives with that
 * kind at the current depth. A callback that returns false stops the parse, and IsSnapshot passes
 * on the recorded reason.
 */
#include "webservice/service/SnapshotShape.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "state/cloud/UserData.h"

namespace gkservice {

namespace {

enum class Kind { Integer, Number, Text, Integers, Records };

// A type without a branch of its own counts as Records, so a new scalar type in the field list
// needs a branch here or its values will be refused.
template <class T>
constexpr Kind KindOf() {
  if constexpr (std::is_same_v<T, int>) return Kind::Integer;
  else if constexpr (std::is_same_v<T, float>) return Kind::Number;
  else if constexpr (std::is_same_v<T, std::string>) return Kind::Text;
  else if constexpr (std::is_same_v<T, std::vector<int>>) return Kind::Integers;
  else return Kind::Records;
}

// The snapshot's members and kinds, from the same list the game writes them from.
const std::map<std::string, Kind, std::less<>>& Members() {
  static const std::map<std::string, Kind, std::less<>> members = {
#define GK_MEMBER(type, name) {#name, KindOf<type>()},
      GK_USERDATA_FIELDS(GK_MEMBER, GK_MEMBER)
#undef GK_MEMBER
  };
  return members;
}

// Depth 0 is outside everything, 1 inside the snapshot object, 2 inside one of its arrays.
class ShapeCheck final : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::string error;

  bool null() override { return Scalar(Kind::Number, "null"); }  // a float that was not finite
  bool boolean(bool) override { return Scalar(std::nullopt, "a boolean"); }
  bool number_integer(number_integer_t v) override {
    // The parser sends negative integers here and the others to number_unsigned, so each bound
    // matters: 2147483647 fits an integer member and 2147483648 does not.
    return Integer(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max());
  }
  bool number_unsigned(number_unsigned_t v) override {
    return Integer(v <= static_cast<number_unsigned_t>(std::numeric_limits<int32_t>::max()));
  }
  // A number written with a point or exponent arrives here even when it is whole, so 1.0 is
  // refused for an integer member.
  bool number_float(number_float_t, const string_t&) override { return Scalar(Kind::Number, "a fraction"); }
  bool string(string_t&) override { return Scalar(Kind::Text, "a text"); }
  bool binary(binary_t&) override { return Fail("binary data"); }
  bool start_object(std::size_t) override {
    if (depth_ == 1) return Fail("member '" + key_ + "' is an object");
    if (depth_ == 2 && member_ != Kind::Records) return Fail("member '" + key_ + "' holds an object");
    return Enter();
  }
  bool start_array(std::size_t) override {
    if (depth_ == 0) return Fail("the snapshot is not a JSON object");
    if (depth_ == 1 && member_ != Kind::Integers && member_ != Kind::Records)
      return Fail("member '" + key_ + "' is an array");
    if (depth_ == 2) return Fail("member '" + key_ + "' holds an array");
    return Enter();
  }
  bool key(string_t& k) override {
    // Keys inside records are not checked, and key_ keeps naming the top-level member for error
    // messages.
    if (depth_ != 1) return true;
    const auto it = Members().find(k);
    if (it == Members().end()) return Fail("unknown member '" + k.substr(0, 64) + "'");
    key_ = k;
    member_ = it->second;
    return true;
  }
  bool end_object() override { return Leave(); }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    return Fail("not JSON (at byte " + std::to_string(position) + ")");
  }

 private:
  bool Fail(std::string why) {
    // The first reason is kept.
    if (error.empty()) error = std::move(why);
    return false;
  }
  bool Enter() {
    // Objects and arrays both count: 64 levels pass, the 65th fails.
    if (++depth_ > kMaxSnapshotDepth) return Fail("nested deeper than " + std::to_string(kMaxSnapshotDepth));
    return true;
  }
  bool Leave() {
    --depth_;
    return true;
  }
  bool Integer(bool inRange) {
    // The range applies only to integer members and elements of integer arrays; a float member
    // takes a whole number of any size.
    if ((depth_ == 1 && member_ == Kind::Integer) || (depth_ == 2 && member_ == Kind::Integers)) {
      if (!inRange) return Fail("member '" + key_ + "' is out of range of a 32-bit integer");
      return true;
    }
    return Scalar(Kind::Number, "an integer");  // a float member may hold a whole number
  }
  // A value that is not an object or array, of kind `kind` (none: no member takes it).
  bool Scalar(std::optional<Kind> kind, const char* what) {
    if (depth_ == 0) return Fail("the snapshot is not a JSON object");
    if (depth_ > 2) return true;  // inside a record: the game reads records member by member
    // At depth 2 no scalar passes here: integer array elements were accepted in Integer, and a
    // record array may hold only objects.
    if (depth_ == 1 && kind == member_) return true;
    return Fail("member '" + key_ + "' " + (depth_ == 1 ? "is " : "holds ") + what);
  }

  size_t depth_ = 0;
  std::string key_;
  Kind member_ = Kind::Integer;
};

}  // namespace

bool IsSnapshot(std::string_view text, std::string* why) {
  ShapeCheck check;
  // The parse is strict, so text after the closing brace also fails.
  const bool ok = nlohmann::json::sax_parse(text, &check) && check.error.empty();
  if (!ok && why != nullptr) *why = check.error.empty() ? "not JSON" : check.error;
  return ok;
}

}  // namespace gkservice
