// The exchanges with the scheduler loaded when they are first asked for, as vellix-print has
// them: from vellix-cups.so at VELLIX_CUPS_MODULE_DIR, a folder relative to the program's own
// (../lib/x86_64-linux-gnu/vellix for /usr/bin/vellix-print). The build tree keeps the same layout, so the
// program finds its module where it was built as where it is installed, under any prefix.

#include "job/printer/CupsModule.h"

#include <dlfcn.h>
#include <filesystem>
#include <QFile>

namespace vellix {

namespace {

struct TLoadedModule {
    const TCupsModule* Module = nullptr;
    QString Why;
};

TLoadedModule Load() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    // Never a path relative to the current folder: that would load whatever lies there.
    if (failed || !program.is_absolute())
        return {nullptr, QStringLiteral("the printing module cannot be found: the program does "
                                        "not know its own folder")};
    const std::filesystem::path path =
        (program.parent_path() / VELLIX_CUPS_MODULE_DIR / "vellix-cups.so").lexically_normal();
    const QString shown = QFile::decodeName(path.c_str());
    // Loaded for good: libcups keeps state of its own for the life of the process.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return {nullptr, QStringLiteral("the printing module cannot be loaded: %1")
                             .arg(QString::fromLocal8Bit(dlerror()))};
    const auto* module = static_cast<const TCupsModule*>(dlsym(handle, "VellixCupsModule"));
    if (!module)
        return {nullptr, QStringLiteral("%1 is not Vellix's printing module").arg(shown)};
    if (module->Abi != kCupsModuleAbi)
        return {nullptr,
                QStringLiteral("the printing module %1 belongs to another version of Vellix").arg(shown)};
    return {module, {}};
}

} // namespace

const TCupsModule* CupsModule(QString& why) {
    static const TLoadedModule loaded = Load();
    why = loaded.Why;
    return loaded.Module;
}

} // namespace vellix
