// SettingKeys: the name of every setting in settings.json, in one place, so
// that the code that reads a setting and the code that writes it cannot
// drift apart, and a new setting's name is seen beside the others. Each
// setting's default stays with the code that reads it.
#ifndef QUORVA_SETTINGKEYS_H
#define QUORVA_SETTINGKEYS_H

namespace SettingKey {

// The panes and the window's parts.
inline constexpr char kTextSize[] = "textSize";
inline constexpr char kMenuBar[] = "menuBar";
inline constexpr char kStatusLine[] = "statusLine";  // off: the panes reach the window's foot
inline constexpr char kSongCounts[] = "songCounts";
inline constexpr char kRhymeColumn[] = "rhymeColumn";
inline constexpr char kPaneShareOriginal[] = "paneShareOriginal";
inline constexpr char kPaneShareParody[] = "paneShareParody";
inline constexpr char kPaneShareRhymeTop[] = "paneShareRhymeTop";
inline constexpr char kHelpInBrowser[] = "helpInBrowser";

// Syllables and their colours.
inline constexpr char kSyllableCounts[] = "syllableCounts";
inline constexpr char kElasticSyllables[] = "elasticSyllables";
inline constexpr char kWeighSyllables[] = "weighOneSyllableWords";
inline constexpr char kRowColor[] = "rowColor";
inline constexpr char kSyllableColor1[] = "syllableColor1";
inline constexpr char kSyllableColor2[] = "syllableColor2";
inline constexpr char kUseColorTriads[] = "useColorTriads";

// Rhymes.
inline constexpr char kRhymeColours[] = "rhymeColours";
inline constexpr char kCommonWordsFirst[] = "commonWordsFirst";
inline constexpr char kNearRhymes[] = "nearRhymes";
inline constexpr char kLongRhymes[] = "longRhymes";
inline constexpr char kShowRareRhymes[] = "showRareRhymes";
inline constexpr char kStrongLanguage[] = "strongLanguage";
inline constexpr char kSchemeNearRhymes[] = "schemeNearRhymes";
inline constexpr char kThemeRanking[] = "themeRanking";

// The lyric sheet's choices, as last exported or printed.
inline constexpr char kSheetSideBySide[] = "sheetSideBySide";
inline constexpr char kSheetSyllableCounts[] = "sheetSyllableCounts";

// Spelling.
inline constexpr char kCheckSpelling[] = "checkSpelling";
inline constexpr char kSpellingLanguage[] = "spellingLanguage";

}  // namespace SettingKey

#endif
