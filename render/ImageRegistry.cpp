#include "render/ImageRegistry.h"

#include <utility>
#include <vector>

namespace vellix {

namespace {
struct Entry {
    QString name;
    QImage image;
};

// Few entries (a dozen pictures at most): a list keeps registration order and is fast.
std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}
} // namespace

bool RegisterImage(const QImage& image, const QString& name) {
    if (IsImageRegistered(name) || image.isNull()) return false;
    Registry().push_back({name, image.copy()});
    return true;
}

bool IsImageRegistered(const QString& name) {
    if (name.isEmpty()) return true;
    for (const Entry& entry : Registry())
        if (entry.name == name) return true;
    return false;
}

const QImage* FindImage(const QString& name) {
    for (const Entry& entry : Registry())
        if (entry.name == name) return &entry.image;
    return nullptr;
}

void ClearImages() {
    Registry().clear();
}

} // namespace vellix
