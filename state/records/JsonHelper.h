#pragma once
// Record lists as JSON text: the list wrapped in an object with one member "Items", one object per
// record in list order, members in field order. The save writes the indented form (4 spaces).
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Log.h"
#include "state/records/RecordJson.h"
#include "state/records/RecordList.h"

class JsonHelper {
 public:
  JsonHelper() = delete;

  template <class T>
  struct Wrapper {
    RecordList<T> Items;
  };

  // Compact layout.
  template <class T>
  static std::string ToJson(const RecordList<T>& array) {
    return ToJson(array, false);
  }

  // Indented layout (4 spaces) when prettyPrint; texts that are not UTF-8 are written with U+FFFD.
  template <class T>
  static std::string ToJson(const RecordList<T>& array, bool prettyPrint) {
    std::string out;
    out.reserve(64 + array.size() * (prettyPrint ? 512 : 192));  // roughly one record's text each
    recjson::Writer w(out, prettyPrint ? 4 : -1);
    w.BeginObject();
    w.Field("Items", array);
    w.EndObject();
    return out;
  }

  // The records of a wrapper text; none (with the reason in *error) when the text is not JSON, not an
  // object with an "Items" array, or a member has the wrong type. Never throws.
  template <class T>
  static std::optional<RecordList<T>> TryFromJson(const std::string& json, std::string* error = nullptr) {
    auto fail = [&](std::string why) -> std::optional<RecordList<T>> {
      if (error != nullptr) *error = std::move(why);
      return std::nullopt;
    };
    try {
      recjson::Reader rd(json);
      rd.BeginObject("the text");
      std::optional<RecordList<T>> items;
      std::string_view key;
      while (rd.NextKey(key)) {
        if (key == "Items") {
          if (rd.TakeNull()) continue;  // as if absent
          RecordList<T> list;
          rd.Read("Items", list);
          items = std::move(list);
        } else {
          rd.SkipValue();
        }
      }
      rd.End();
      if (!items) return fail("no \"Items\" member");
      return items;
    } catch (const RecordJsonError& e) {
      return fail(e.what());
    } catch (const std::exception& e) {
      return fail(std::string("unreadable: ") + e.what());
    }
  }

  // The records of a wrapper text; an empty list (with a logged error) when it does not parse.
  template <class T>
  static RecordList<T> FromJson(const std::string& json) {
    std::string error;
    if (auto list = TryFromJson<T>(json, &error)) return std::move(*list);
    gk::LogError("JsonHelper::FromJson: " + error);
    return {};
  }
};
