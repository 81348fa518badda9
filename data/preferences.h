#pragma once

#include <QString>

#include <optional>

// The per-user preferences store (QSettings, organisation and application "Velmora"). Every
// preference the program keeps is declared here once; window code never spells a key.
namespace velmora::prefs {

struct Key {
    const char *section;
    const char *key;
    const char *defaultValue;
};

// Colours of category codes 0 (background) to 4 (rare gases), as decimal text of 0x00BBGGRR.
inline constexpr Key Colours[5] = {
    {"Settings", "0", "16777215"}, // 0x00FFFFFF white
    {"Settings", "1", "16777152"}, // 0x00FFFFC0 metals
    {"Settings", "2", "8454016"},  // 0x0080FF80 non-metals
    {"Settings", "3", "8438015"},  // 0x0080C0FF metalloids
    {"Settings", "4", "8421631"},  // 0x008080FF rare gases
};
// The page last chosen in the properties window: "0", "1" or "2".
inline constexpr Key PageOption{"Custom Data", "Option", "0"};
// The graph type last chosen: "Line" or "Bar".
inline constexpr Key GraphType{"Custom Data", "Graph", "Bar"};
// The main window's zoom of the chart: "fit" (as large as the window shows the whole chart) or a
// whole percentage from ZoomMinimum to ZoomMaximum, "%" after it allowed.
inline constexpr Key ChartZoom{"Custom Data", "Zoom", "fit"};
// The unit temperatures are shown and typed in: "K", "C" or "F" (the data keeps kelvin).
inline constexpr Key TemperatureUnit{"Custom Data", "TemperatureUnit", "K"};
// The language of the element data and the windows: "" for the desktop's, or "en", "es", "pt".
inline constexpr Key Language{"Custom Data", "Language", ""};
// What the chart's colours show: "Category", "Property", "State" or "Year".
inline constexpr Key ChartMode{"Custom Data", "ChartMode", "Category"};
// The field "Property" colours by: its key in the element data, one of the numeric fields.
inline constexpr Key ChartField{"Custom Data", "ChartField", "10"};
// The temperature "State" shows, in kelvin with "." as the decimal point, whatever the unit shown.
inline constexpr Key ChartTemperature{"Custom Data", "ChartTemperature", "298.15"};
// The year "Year" shows what was known in.
inline constexpr Key ChartYear{"Custom Data", "ChartYear", "1869"};
inline constexpr int ZoomMinimum = 50;
inline constexpr int ZoomMaximum = 400;

// The stored text, or the key's default when nothing is stored.
QString get(const Key &key);
// The stored text, or the given default when nothing is stored.
QString get(const Key &key, const QString &defaultValue);
// Stores the text, replacing what was there. False when the store could not be written (its file
// or folder is not writable, the disk is full): the text is then kept in memory instead, and
// every later get of this key in this run gives it. A later save that is written drops the copy
// in memory.
bool save(const Key &key, const QString &value);

// The file the store keeps its values in, for messages.
QString fileName();

// The stored zoom in per cent, or std::nullopt for "fit": also for a stored text that is neither
// "fit" nor a percentage within the range, so that no edited value can make the chart unusable.
std::optional<int> chartZoom();
// Stores the percentage, or "fit" for std::nullopt.
void saveChartZoom(std::optional<int> percent);

// The chart's colouring. Each reads its stored text and gives the default for one that makes no
// sense (edited by hand): another mode's name, a field that is not numeric, a temperature outside
// trends::TemperatureMinimum to TemperatureMaximum, a year outside trends::YearMinimum to
// YearMaximum. The texts compare without regard to case and blanks around them.
enum class Colouring { Category, Property, State, Year };
Colouring chartMode();
QString chartModeText(Colouring mode);
int chartField();
double chartTemperature();
// The kelvin text stored for a temperature: at most six decimals, no trailing zeros.
QString chartTemperatureText(double kelvin);
int chartYear();

} // namespace velmora::prefs
