/*
 * Drives the production line from a Qt timer while the box is open. Each tick steps the line and
 * refreshes the totals label, and each entry the line reports is appended to the list. Closing is
 * deferred: reject only marks the box as closing, and the tick closes it once the line is idle.
 */
#include "app/main/ProductionLineDialog.h"

#include <QVBoxLayout>

namespace lc {
namespace {

// As often as the window's own event loop gives it a moment; the tick keeps its own pace.
constexpr int StepPeriodMs = 5;

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ProductionLineDialog::ProductionLineDialog(const DrivenWindow& driven, MessageLog& messages,
                                           settings::LoggerSettings file, platform::LocalClock& clock,
                                           QWidget* owner)
    : QDialog(owner),
      messages_(messages),
      file_(std::move(file)),
      lines_(new QListWidget(this)),
      totals_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Production line…"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lines_);
    layout->addWidget(totals_);
    resize(720, 400);
    // Turned off here and back on in the destructor, so the setting spans the whole life of the
    // box.
    messages_.setPassOn(false);
    line_ = std::make_unique<ProductionLine>(driven, file_, clock, [this](const LineEntry& entry) {
        lines_->addItem(Utf8(LineText(entry)));
        lines_->scrollToBottom();
    });
    totals_->setText(Utf8(TotalsText(line_->totals())));
    connect(&stepper_, &QTimer::timeout, this, [this] { step(); });
    stepper_.start(StepPeriodMs);
}

ProductionLineDialog::~ProductionLineDialog() {
    messages_.setPassOn(true);
}

void ProductionLineDialog::step() {
    line_->step();
    totals_->setText(Utf8(TotalsText(line_->totals())));
    if (closing_ && line_->idle()) {
        stepper_.stop();
        QDialog::reject();
    }
}

// Escape lands here, but the box only closes in step once the line is idle, so a logger being
// written is finished first.
void ProductionLineDialog::reject() {
    closing_ = true;
}

}  // namespace lc
