/*
 * Checks the order in which the settings path is decided: an explicitly chosen file, then a
 * variable naming the file, then one naming the configuration directory, then the home directory.
 * Each case sets both variables through scoped guards, asks for the path, and lets the guards put
 * the environment back before the next case.
 */
#include "platform/settings/SettingsLocation.h"

#include <gtest/gtest.h>
#include <optional>
#include <QDir>

using namespace vellix;

namespace {

// Sets (or, with nothing, removes) a variable for the life of the object.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<QByteArray> value) : name_(name) {
        // qgetenv returns an empty array both for an unset variable and for an empty one, so
        // saved_ is filled only when the variable exists; the destructor then knows whether to
        // restore or remove it.
        if (qEnvironmentVariableIsSet(name)) saved_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvVar() {
        if (saved_)
            qputenv(name_, *saved_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as the string literals used
    // below do.
    const char* name_;
    std::optional<QByteArray> saved_;
};

} // namespace

TEST(SettingsFilePath, ChosenFileThenVariablesThenHome) {
    struct Case {
        const char* what;
        QString chosen;
        std::optional<QByteArray> vellixIni, configHome;
        QString expected;
    };
    const QString home = QDir::homePath();
    const Case cases[] = {
        {"the command line wins", "my.ini", "/etc/v.ini", "/cfg", "my.ini"},
        {"then VELLIX_INI", {}, "/etc/v.ini", "/cfg", "/etc/v.ini"},
        {"an empty VELLIX_INI counts as unset", {}, "", "/cfg", "/cfg/vellix/Vellix.INI"},
        {"then XDG_CONFIG_HOME", {}, std::nullopt, "/cfg", "/cfg/vellix/Vellix.INI"},
        {"a relative XDG_CONFIG_HOME is ignored",
         {},
         std::nullopt,
         "cfg",
         home + "/.config/vellix/Vellix.INI"},
        {"else ~/.config", {}, std::nullopt, std::nullopt, home + "/.config/vellix/Vellix.INI"},
    };
    for (const Case& c : cases) {
        const EnvVar vellixIni("VELLIX_INI", c.vellixIni);
        const EnvVar configHome("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(SettingsFilePath(c.chosen), c.expected) << c.what;
    }
}
