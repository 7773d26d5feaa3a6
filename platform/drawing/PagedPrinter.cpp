/*
 * Runs one print job at a time on a paged device: BeginDoc starts the painter, NewPage turns the
 * sheets, and EndDoc or Abort ends the painter. Between calls target_ is kept non-null, over the
 * inactive painter when idle and over the active one during a job, so Canvas() can dereference it
 * without a check. A target restores the painter's state when destroyed, so it has to go before
 * the painter ends. A step that fails returns false and leaves its message in error_.
 */
#include "platform/drawing/PagedPrinter.h"

#include "platform/drawing/PainterTarget.h"

#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <utility>

namespace vellix {

// painter_ is declared before target_, so it is already constructed when the target looks at it.
TPagedPrinter::TPagedPrinter(QPagedPaintDevice& device, QString name)
    : device_(device), name_(std::move(name)),
      // Over a painter that has not begun: a target that draws nothing.
      target_(std::make_unique<TPainterTarget>(painter_)) {}

TPagedPrinter::~TPagedPrinter() {
    LetGo();
}

QString TPagedPrinter::Named() const {
    return name_.isEmpty() ? QStringLiteral("the printer") : name_;
}

void TPagedPrinter::NameDocument(const QString& title) {
    if (auto* writer = dynamic_cast<QPdfWriter*>(&device_)) writer->setTitle(title);
}

bool TPagedPrinter::Printing() const {
    // The flag makes this false as soon as Abort starts, even though the painter is still active
    // while AbortDevice runs.
    return painter_.isActive() && !aborted_;
}

bool TPagedPrinter::BeginDoc(const QString& title, bool landscape) {
    if (painter_.isActive()) {
        error_ = QStringLiteral("A document is already being printed on ") + Named();
        return false;
    }
    error_.clear();
    aborted_ = false;
    // Orientation and title reach the device before the painter begins, so the first sheet already
    // has them.
    device_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    NameDocument(title);
    if (!painter_.begin(&device_)) {
        error_ = QStringLiteral("Printing could not begin on ") + Named();
        return false;
    }
    // The idle target goes first: a target made over an active painter saves its state.
    target_.reset();
    target_ = std::make_unique<TPainterTarget>(painter_);
    return true;
}

bool TPagedPrinter::NewPage() {
    if (!Printing()) {
        error_ = QStringLiteral("Nothing is being printed on ") + Named();
        return false;
    }
    if (!device_.newPage()) {
        error_ = QStringLiteral("No new sheet could be started on ") + Named();
        return false;
    }
    return true;
}

bool TPagedPrinter::EndDoc() {
    if (!Printing()) {
        error_ = QStringLiteral("Nothing is being printed on ") + Named();
        return false;
    }
    target_.reset();
    const bool ended = painter_.end();
    // Made whether or not the painter ended well, so that Canvas() stays usable after a failure
    // too.
    target_ = std::make_unique<TPainterTarget>(painter_);
    if (!ended) {
        error_ = QStringLiteral("The document could not be finished on ") + Named();
        return false;
    }
    return true;
}

void TPagedPrinter::Abort() {
    if (aborted_) return;
    // Set even when no document is open, and kept until the next BeginDoc gets past its first
    // check; until then NewPage and EndDoc refuse, and a second Abort does nothing.
    aborted_ = true;
    if (!painter_.isActive()) return;
    AbortDevice();
    LetGo();
    target_ = std::make_unique<TPainterTarget>(painter_);
}

void TPagedPrinter::LetGo() {
    // The target gives the painter its state back before the painter ends.
    target_.reset();
    if (painter_.isActive()) painter_.end();
}

TDrawingTarget& TPagedPrinter::Canvas() {
    return *target_;
}

int TPagedPrinter::AspectX() const {
    return device_.logicalDpiY();
}

int TPagedPrinter::AspectY() const {
    return device_.logicalDpiY();
}

} // namespace vellix
