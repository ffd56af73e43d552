#pragma once
#include <string>

namespace engine {

struct Scene {
    int buildIndex = -1;
    std::string name;
    std::string path;
    bool IsValid() const { return buildIndex >= 0; }
};

struct AsyncOperation {
    int buildIndex = -1;
};

// Scenes by build index. A load switches at the start of the next frame; an
// asynchronous load a frame after that. An index outside the build list logs
// an error and loads nothing.
class SceneManager {
public:
    static void LoadScene(int buildIndex);
    static AsyncOperation LoadSceneAsync(int buildIndex);
    static Scene GetActiveScene();
    static int sceneCountInBuildSettings();
};

enum class SystemLanguage {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6,
    Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
    French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19,
    Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25,
    Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31,
    Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36, Turkish = 37,
    Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42
};
const char* SystemLanguageName(SystemLanguage language);
// By name in any case ("French", "french") or by a locale such as "fr_FR.UTF-8"; Unknown if
// neither fits.
SystemLanguage SystemLanguageFromName(const std::string& nameOrLocale);

class Application {
public:
    static void LoadLevel(int buildIndex);
    static int loadedLevel();
    static const std::string& persistentDataPath();
    static void setPersistentDataPath(std::string path);
    static SystemLanguage systemLanguage();
    static void setSystemLanguage(SystemLanguage language);
    static void Quit();
    static bool quitRequested();
    static bool isPlaying() { return true; }
};

}  // namespace engine
