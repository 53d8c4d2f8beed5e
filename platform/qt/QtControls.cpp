/*
 * Drives a TemplateDialog's widgets by control id: each call looks the id up, casts the widget to
 * the kinds it handles and otherwise does nothing or answers empty, false or -1. The constructor
 * routes user actions on line edits, combo boxes and buttons to events_, checked at each signal,
 * and setText and addItem make Qt match the desktop's behaviour.
 */
#include "platform/qt/QtControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace lc::platform {
namespace {

QString ToQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

}  // namespace

// Widgets and template controls are paired by position; a control with a negative id gets no
// notifications.
QtControls::QtControls(TemplateDialog& dialog) : dialog_(dialog) {
    const auto& widgets = dialog.controls();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const ControlId id = dialog.dialogTemplate().controls[i].id;
        if (id >= 0) {
            connectNotifications(id, *widgets[i]);
        }
    }
}

// The first cast that succeeds decides the signal; any other kind of widget sends nothing. The
// dialog is the connection's context, so the connection ends with it.
void QtControls::connectNotifications(ControlId id, QWidget& widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        QObject::connect(edit, &QLineEdit::textChanged, &dialog_, [this, id] {
            if (events_ != nullptr) {
                events_->onEditChanged(id);
            }
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        // activated comes only from the user's choice, not from select(), so code that sets the
        // selection is not told of it.
        QObject::connect(combo, &QComboBox::activated, &dialog_, [this, id] {
            if (events_ != nullptr) {
                events_->onSelectionChanged(id);
            }
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        // clicked comes from the user, not from setChecked.
        QObject::connect(button, &QAbstractButton::clicked, &dialog_, [this, id] {
            if (events_ != nullptr) {
                events_->onClicked(id);
            }
        });
    }
}

// Null when the id names no control or one of another kind.
template <class Widget>
Widget* QtControls::find(ControlId id) const {
    return qobject_cast<Widget*>(dialog_.control(id));
}

void QtControls::setText(ControlId id, const std::u16string& text) {
    const QString value = ToQString(text);
    if (auto* edit = find<QLineEdit>(id)) {
        if (edit->text() != value) {
            edit->setText(value);  // notifies through textChanged before it returns
        } else if (events_ != nullptr) {
            events_->onEditChanged(id);  // Qt stays silent for an unchanged text; the desktop does not
        }
    } else if (auto* label = find<QLabel>(id)) {
        label->setText(value);
    } else if (auto* button = find<QAbstractButton>(id)) {
        button->setText(value);
    } else if (auto* group = find<QGroupBox>(id)) {
        group->setTitle(value);
    }
}

std::u16string QtControls::text(ControlId id) const {
    // Tried in this order; a combo answers with its current item's text, and an unknown id with an
    // empty text.
    if (const auto* edit = find<QLineEdit>(id)) {
        return edit->text().toStdU16String();
    }
    if (const auto* combo = find<QComboBox>(id)) {
        return combo->currentText().toStdU16String();
    }
    if (const auto* label = find<QLabel>(id)) {
        return label->text().toStdU16String();
    }
    if (const auto* button = find<QAbstractButton>(id)) {
        return button->text().toStdU16String();
    }
    if (const auto* group = find<QGroupBox>(id)) {
        return group->title().toStdU16String();
    }
    return {};
}

void QtControls::enable(ControlId id, bool enabled) {
    if (QWidget* widget = dialog_.control(id)) {
        widget->setEnabled(enabled);
    }
}

bool QtControls::isEnabled(ControlId id) const {
    const QWidget* widget = dialog_.control(id);
    return widget != nullptr && widget->isEnabled();
}

void QtControls::setChecked(ControlId id, bool checked) {
    // Only a checkable button takes a check; a push button is left as it is.
    if (auto* button = find<QAbstractButton>(id); button != nullptr && button->isCheckable()) {
        button->setChecked(checked);
    }
}

bool QtControls::isChecked(ControlId id) const {
    const auto* button = find<QAbstractButton>(id);
    return button != nullptr && button->isChecked();
}

int QtControls::selection(ControlId id) const {
    const auto* combo = find<QComboBox>(id);
    // -1 when there is no combo, and also Qt's answer for a combo with nothing selected.
    return combo != nullptr ? combo->currentIndex() : -1;
}

void QtControls::select(ControlId id, int index) {
    if (auto* combo = find<QComboBox>(id)) {
        // An index past the end clears the selection: with 3 items, select 5 gives -1.
        combo->setCurrentIndex(index < combo->count() ? index : -1);
    }
}

void QtControls::resetItems(ControlId id) {
    if (auto* combo = find<QComboBox>(id)) {
        combo->clear();
        // Drops the width fitted to the old items, so the list can shrink to the new ones.
        combo->view()->setMinimumWidth(0);
    }
}

void QtControls::addItem(ControlId id, const std::u16string& text) {
    if (auto* combo = find<QComboBox>(id)) {
        const int before = combo->currentIndex();
        combo->addItem(ToQString(text));
        combo->setCurrentIndex(
            before);  // Qt selects the first item added to an empty list; the desktop does not
        // A closed combo may cut a long item; its open list shows every item whole.
        QAbstractItemView& list = *combo->view();
        // Widest item, plus the frame on both sides and a scroll bar's width, so a vertical scroll
        // bar does not cover item text.
        list.setMinimumWidth(list.sizeHintForColumn(0) + 2 * list.frameWidth() +
                             list.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
}

int QtControls::findItemWithPrefix(ControlId id, const std::u16string& prefix) const {
    const auto* combo = find<QComboBox>(id);
    if (combo == nullptr) {
        return -1;
    }
    const QString wanted = ToQString(prefix);
    for (int i = 0; i < combo->count(); ++i) {
        // Case-insensitive, and the first match wins: with items Alpha and alps, the prefix AL
        // finds 0.
        if (combo->itemText(i).startsWith(wanted, Qt::CaseInsensitive)) {
            return i;
        }
    }
    return -1;
}

void QtControls::moveCaretToEndAndFocus(ControlId id) {
    if (auto* edit = find<QLineEdit>(id)) {
        edit->end(false);  // caret after the last character, nothing selected, scrolled into view
        edit->setFocus(Qt::OtherFocusReason);
    }
}

void QtControls::setFocus(ControlId id) {
    if (QWidget* widget = dialog_.control(id)) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}

void QtControls::invalidate(ControlId id) {
    if (const QWidget* widget = dialog_.control(id)) {
        // update only schedules a repaint of the control's area, whereas redrawWindow below paints
        // the whole dialog at once.
        dialog_.update(widget->geometry());
    }
}

void QtControls::redrawWindow() {
    dialog_.repaint();
}

}  // namespace lc::platform
