#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <memory>

#include "app/batch/DrivenWindow.h"
#include "app/batch/MessageLog.h"
#include "app/batch/ProductionLine.h"
#include "platform/LocalClock.h"
#include "settings/LoggerSettings.h"

namespace lc {

// The window's production mode: while this box is open, every logger plugged in is written with the
// file and verified, its line added to the list and the totals kept below it. The window's messages
// go into the lines instead of boxes meanwhile. Closing the box ends the mode once the logger being
// written is done.
class ProductionLineDialog : public QDialog {
  public:
    ProductionLineDialog(const DrivenWindow& driven, MessageLog& messages, settings::LoggerSettings file,
                         platform::LocalClock& clock, QWidget* owner);
    ~ProductionLineDialog() override;

    const QListWidget& lines() const { return *lines_; }

  protected:
    void reject() override;

  private:
    void step();

    MessageLog& messages_;
    settings::LoggerSettings file_;
    QListWidget* lines_;
    QLabel* totals_;
    QTimer stepper_;
    bool closing_ = false;
    std::unique_ptr<ProductionLine> line_;
};

}  // namespace lc
