/*
 * Update polls the saved language and a trigger value and, when either differs from what the last
 * refresh used, rewrites the entries from the registered LocalizationTable. RefreshAll walks them,
 * ApplyEntry sets string, size, layout and font, and BuildText composes the string. Start has to
 * run first, because it captures the look that later refreshes start from. The codec at the end
 * carries entries to and from JSON.
 */
#include "frontend/localized_text_group.h"

#include "common/languages.h"
#include "common/object_names.h"
#include "common/settings_keys.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/utf8.h"
#include "frontend/localization_table.h"

#include <string_view>
#include <vector>

namespace game {

using engine::PlayerPrefs;

void LocalizedTextGroup::Start() {
    language = PlayerPrefs::GetInt(PrefLanguage, 0);
    firstFrame = true;
    for (LocalizedTextEntry& e : entries) {
        // An entry with both objects keeps the UI text's font and style, and its mesh gets them
        // too. No size is stored for a mesh.
        if (e.text) {
            e.storedFont = e.text->font();
            e.storedStyle = e.text->fontStyle();
            e.storedSize = e.text->fontSize();
        } else if (e.textMesh) {
            e.storedFont = e.textMesh->font();
            e.storedStyle = e.textMesh->fontStyle();
        }
    }
}

void LocalizedTextGroup::Update() {
    // Without a table firstFrame stays set, so the first refresh waits for the frame a table
    // appears.
    if (!LocalizationTable::instance) return;
    if (firstFrame) {
        // The language read at Start stays for this first refresh.
        firstFrame = false;
    } else {
        const int saved = PlayerPrefs::GetInt(PrefLanguage, 0);
        if (language == saved && lastTrigger == PlayerPrefs::GetInt(PrefTextTrigger, PrefTextTriggerDefault)) return;
        language = saved;
    }
    lastTrigger = PlayerPrefs::GetInt(PrefTextTrigger, PrefTextTriggerDefault);
    RefreshAll();
}

// ApplyEntry reads entryIndex to find the long-text places, so it depends on this loop's count. A
// table must be registered: Arabic takes its font from the instance.
void LocalizedTextGroup::RefreshAll() {
    entryIndex = 0;
    for (LocalizedTextEntry& e : entries) {
        ApplyEntry(e);
        ++entryIndex;
    }
}

namespace {

// The lines of a text, last first; the characters of each line stay as they are.
std::string LinesReversed(const std::string& text) {
    std::vector<std::string_view> lines;
    std::string_view rest(text);
    for (size_t cut; (cut = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(cut + 1))
        lines.push_back(rest.substr(0, cut));
    // What follows the last line feed counts as a line even when empty, so the number of line
    // feeds is kept and an empty text stays empty.
    lines.push_back(rest);
    std::string out;
    out.reserve(text.size());
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it != lines.rbegin()) out += '\n';
        out += *it;
    }
    return out;
}

}  // namespace

std::string LocalizedTextGroup::BuildText(const LocalizedTextEntry& e, bool forMesh) const {
    std::string s = LocalizationTable::Get(e.table, e.row, language);
    // Done before the extra text is appended, so that the extra follows the line that ends up
    // last.
    if (forMesh && language == RightToLeftLanguage) s = LinesReversed(s);
    if (!e.extra.empty()) {
        if (!e.noSeparator) s += JoinSeparator;
        s += e.extra;
    }
    if (e.upperCase) s = engine::utf8::ToUpper(s);
    return s;
}

void LocalizedTextGroup::ApplyEntry(LocalizedTextEntry& e) {
    if (e.text) {
        engine::Text& text = *e.text;
        const std::string s = BuildText(e);
        text.setText(s);
        int longTextSize = 0;
        if (gameObject().name() == LongTextGroupName && entryIndex >= kLongTextFirstEntry &&
            entryIndex <= kLongTextLastEntry) {
            const float length = static_cast<float>(engine::utf8::Length(s));
            // Length 10 or less gives size 300, 15 or more gives 200; 12 gives (12 - 10) / 5 = 0.4
            // and so about 260. The result is never 0, which below means that no length-based size
            // applies.
            const float longness = (length - kLongTextShortUpTo) / (kLongTextLongFrom - kLongTextShortUpTo);
            longTextSize = static_cast<int>(
                engine::Mathf::Lerp(kLongTextLargest, kLongTextSmallest, engine::Mathf::Clamp01(longness)));
        }

        // Layout and font follow the value saved now, while the string uses language. On the first
        // refresh the two can differ if the setting changed after Start; if they still differ, the
        // next Update refreshes again.
        const int saved = PlayerPrefs::GetInt(PrefLanguage, 0);
        if (e.table == 3 && e.row <= kRightToLeftRowsUpTo) {
            // Reversed Arabic lines come out last line first; stacking them upwards puts them back.
            if (saved == RightToLeftLanguage) {
                text.setAlignment(engine::TextAnchor::UpperRight);
                // The sign test makes this repeatable: a plain flip would undo itself on the next
                // refresh.
                if (text.lineSpacing() > 0) text.setLineSpacing(-text.lineSpacing());
            } else {
                text.setAlignment(engine::TextAnchor::UpperLeft);
                if (text.lineSpacing() < 0) text.setLineSpacing(-text.lineSpacing());
            }
        }

        // Starts from the captured size, not the current one, or the Russian scale would compound:
        // 40 gives 30 on every refresh.
        int size = e.storedSize;
        if (e.table != 3 && language == LanguageRussian)
            size = engine::Mathf::RoundToInt(static_cast<float>(e.storedSize) * kRussianSizeScale);
        // The length decides over the language: a long text has to fit its box in every language.
        if (longTextSize > 0) size = longTextSize;
        text.setFontSize(size);

        // Overrides the size just set, so it has to come after it. The name tested is the text's
        // own object, not the group's.
        if (e.table == 0 && e.row == kCompactRow && text.gameObject().name() == CompactLabelName)
            text.setFontSize(saved == LanguageFrench || saved == LanguageDanish ? kCompactSize : kCompactSizeOther);

        if (saved == RightToLeftLanguage) {
            text.setFont(LocalizationTable::instance->rightToLeftFont);
            text.setFontStyle(engine::FontStyle::Bold);
        } else {
            text.setFont(e.storedFont);
            text.setFontStyle(e.storedStyle);
        }
    }
    if (e.textMesh) {
        engine::TextMesh& mesh = *e.textMesh;
        mesh.setText(BuildText(e, true));
        if (PlayerPrefs::GetInt(PrefLanguage, 0) == RightToLeftLanguage) {
            mesh.setFont(LocalizationTable::instance->rightToLeftFont);
            mesh.setFontStyle(engine::FontStyle::Bold);
        } else {
            mesh.setFont(e.storedFont);
            mesh.setFontStyle(e.storedStyle);
        }
    }
}

}  // namespace game

namespace engine {

// Read rejects unknown keys, so a key added here needs a branch there too.
Json FieldCodec<game::LocalizedTextEntry>::Write(const game::LocalizedTextEntry& e, FieldWriter& w) {
    return Json{{"text", FieldCodec<Ref<Text>>::Write(e.text, w)},
                {"textMesh", FieldCodec<Ref<TextMesh>>::Write(e.textMesh, w)},
                {"table", e.table},
                {"row", e.row},
                {"extra", e.extra},
                {"noSeparator", e.noSeparator},
                {"upperCase", e.upperCase},
                {"storedFont", FieldCodec<Ref<Font>>::Write(e.storedFont, w)},
                {"storedStyle", static_cast<int>(e.storedStyle)},
                {"storedSize", e.storedSize}};
}

void FieldCodec<game::LocalizedTextEntry>::Read(const Json& j, game::LocalizedTextEntry& e, FieldReader& r) {
    if (!j.is_object()) throw FieldError("expected an entry {\"text\", \"textMesh\", \"table\", \"row\", ...}");
    // Filling a fresh entry gives absent keys their defaults instead of e's former values, and
    // leaves e untouched when a key throws.
    game::LocalizedTextEntry out;
    for (auto& [key, value] : j.items()) {
        try {
            if (key == "text") FieldCodec<Ref<Text>>::Read(value, out.text, r);
            else if (key == "textMesh") FieldCodec<Ref<TextMesh>>::Read(value, out.textMesh, r);
            else if (key == "table") FieldCodec<int>::Read(value, out.table, r);
            else if (key == "row") FieldCodec<int>::Read(value, out.row, r);
            else if (key == "extra") FieldCodec<std::string>::Read(value, out.extra, r);
            else if (key == "noSeparator") FieldCodec<bool>::Read(value, out.noSeparator, r);
            else if (key == "upperCase") FieldCodec<bool>::Read(value, out.upperCase, r);
            else if (key == "storedFont") FieldCodec<Ref<Font>>::Read(value, out.storedFont, r);
            else if (key == "storedStyle") FieldCodec<FontStyle>::Read(value, out.storedStyle, r);
            else if (key == "storedSize") FieldCodec<int>::Read(value, out.storedSize, r);
            else throw FieldError("unknown key");
        } catch (const FieldError& err) {
            // Puts the key in front, so the error tells which part of the entry failed.
            throw FieldError(key + ": " + err.what());
        }
    }
    e = std::move(out);
}

}  // namespace engine
