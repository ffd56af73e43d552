#pragma once
#include <string>
#include <vector>

#include "engine/core/mono_behaviour.h"
#include "engine/core/type_registry.h"
#include "engine/render/font.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"

namespace game {

// One text kept localised: a UI text, a 3D text or both, filled from (table, row).
struct LocalizedTextEntry {
    engine::Ref<engine::Text> text;
    engine::Ref<engine::TextMesh> textMesh;
    int table = 0;
    int row = 0;
    std::string extra;         // appended after the table text
    bool noSeparator = false;  // append the extra text without JoinSeparator
    bool upperCase = false;
    // The text object's own look, captured at Start; every refresh starts from it.
    engine::Ref<engine::Font> storedFont;
    engine::FontStyle storedStyle = engine::FontStyle::Normal;
    int storedSize = 0;
};

// Keeps its entries in the saved language: writes them on the first frame a table is
// registered, then again whenever the saved language (or the text trigger) changes.
class LocalizedTextGroup : public engine::MonoBehaviour {
public:
    static constexpr float kRussianSizeScale = 0.75f;  // Russian runs long; hints keep their size
    static constexpr int kCompactSize = 100;           // the compact label in French and Danish...
    static constexpr int kCompactSizeOther = 130;      // ...and in every other language
    static constexpr int kCompactRow = 13;             // table 0's row that the compact label shows
    static constexpr int kRightToLeftRowsUpTo = 21;    // table 3's rows that take the Arabic layout
    // On the long-text group: entries at these places size by length, from the largest size up
    // to the short length down to the smallest from the long one.
    static constexpr int kLongTextFirstEntry = 27;
    static constexpr int kLongTextLastEntry = 33;
    static constexpr float kLongTextLargest = 300.0f;
    static constexpr float kLongTextSmallest = 200.0f;
    static constexpr float kLongTextShortUpTo = 10.0f;   // characters
    static constexpr float kLongTextLongFrom = 15.0f;

    std::vector<LocalizedTextEntry> entries;
    int language = 0;
    bool firstFrame = false;
    int lastTrigger = 0;
    int entryIndex = 0;

    void Start() override;
    void Update() override;
    void RefreshAll();
    void ApplyEntry(LocalizedTextEntry& entry);

private:
    // A text mesh has no line spacing rule to stack reversed lines upwards, so for it the lines
    // of a reversed table text are put back in reading order.
    std::string BuildText(const LocalizedTextEntry& entry, bool forMesh = false) const;
};

}  // namespace game

namespace engine {
// In scene files: {"text": {"ref": "id", "component": "Text"}, "table": 0, "row": 3, ...}; every key optional.
template <> struct FieldCodec<game::LocalizedTextEntry> {
    static Json Write(const game::LocalizedTextEntry& e, FieldWriter& w);
    static void Read(const Json& j, game::LocalizedTextEntry& e, FieldReader& r);
};
}  // namespace engine
