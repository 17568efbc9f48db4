#pragma once
// Record lists as JSON text: the list wrapped in an object with one member "Items", one object per
// record in list order, members in field order. The save writes the indented form (4 spaces).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    thread_local recjson::TextBuffer text;  // kept: its room is reused by the next text
    text.clear();
    AppendJson(text, array, prettyPrint);
    return std::string(text.view());
  }

  // The same text appended to `out` (the save keeps one buffer for all its lists).
  template <class T>
  static void AppendJson(recjson::TextBuffer& out, const RecordList<T>& array, bool prettyPrint) {
    recjson::Writer w(out, prettyPrint ? 4 : -1);
    w.BeginObject();
    w.Field("Items", array);
    w.EndObject();
  }

  // The records of a wrapper text; none (with the reason in *error) when the text is not JSON, not an
  // object, or has no "Items" array. Within it, a record or member that cannot be read takes its
  // default and is described in *notes (see recjson::Reader); the other records and members load.
  // A text in the writer's own form is read On-Demand; any other through the document (the same
  // records either way, see recjson::OnDemandReader).
  template <class T>
  static std::optional<RecordList<T>> TryFromJson(std::string_view json, std::string* error = nullptr,
                                                  std::vector<std::string>* notes = nullptr) {
    RecordList<T> plain;
    if (recjson::OnDemandReader().Items(json, plain)) {
      if (notes != nullptr) notes->clear();
      return plain;
    }
    return TryFromJsonDocument<T>(json, error, notes);
  }

  // The same through the document alone: what TryFromJson gives for every text.
  template <class T>
  static std::optional<RecordList<T>> TryFromJsonDocument(std::string_view json, std::string* error = nullptr,
                                                          std::vector<std::string>* notes = nullptr) {
    auto fail = [&](std::string why) -> std::optional<RecordList<T>> {
      if (error != nullptr) *error = std::move(why);
      return std::nullopt;
    };
    recjson::Document doc;
    std::string why;
    if (!doc.Parse(json, &why)) return fail("not valid JSON (" + why + ")");
    recjson::Object top;
    if (doc.root().get_object().get(top) != simdjson::SUCCESS) return fail("the text is not a JSON object");
    recjson::Element items;
    if (top.at_key("Items").get(items) != simdjson::SUCCESS || items.is_null()) return fail("no \"Items\" member");
    recjson::Array array;
    if (items.get_array().get(array) != simdjson::SUCCESS) return fail("member 'Items' is not an array");
    recjson::Reader rd;
    auto list = rd.List<T>(array);
    if (notes != nullptr) *notes = rd.notes();
    return list;
  }

  // The records of a wrapper text; an empty list (with a logged error) when it does not parse, and a
  // warning for each default taken.
  template <class T>
  static RecordList<T> FromJson(std::string_view json) {
    std::string error;
    std::vector<std::string> notes;
    auto list = TryFromJson<T>(json, &error, &notes);
    for (const auto& note : notes) gk::LogWarning("JsonHelper::FromJson: " + note + "; it takes its default");
    if (list) return std::move(*list);
    gk::LogError("JsonHelper::FromJson: " + error);
    return {};
  }
};
