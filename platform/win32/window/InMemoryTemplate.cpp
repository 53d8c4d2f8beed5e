/*
 * Builds a dialog template in memory as a run of 16-bit words: a DLGTEMPLATEEX header with caption
 * and font, then one DLGITEMTEMPLATEEX for each control of the table. TemplateWriter appends words
 * and knows the template's encodings: a DWORD as low word then high word, zero-terminated UTF-16
 * text, an ordinal behind 0xFFFF, and padding to a DWORD boundary. The helper functions map each
 * control kind to its predefined class, style and extended style. BuildDialogTemplate writes the
 * header and then every control in table order, and hands the words back for the dialog manager to
 * read.
 */
#include "platform/win32/window/InMemoryTemplate.h"

namespace lc::platform {
namespace {

using resources::ControlKind;
using resources::DialogControl;

// The predefined window classes, by the ordinals a template gives them.
constexpr WORD ButtonClass = 0x0080;
constexpr WORD EditClass = 0x0081;
constexpr WORD StaticClass = 0x0082;
constexpr WORD ComboBoxClass = 0x0085;

class TemplateWriter {
  public:
    void word(WORD value) { words_.push_back(value); }
    // Low word first, the little-endian order in which the template stores a DWORD.
    void dword(DWORD value) {
        word(LOWORD(value));
        word(HIWORD(value));
    }
    void text(std::u16string_view value) {
        for (char16_t character : value) {
            word(character);
        }
        word(0);
    }
    // 0xFFFF says the next word is an ordinal rather than text: ordinal(0x0080) writes FFFF 0080,
    // the Button class.
    void ordinal(WORD value) {
        word(0xFFFF);
        word(value);
    }
    // Each item begins on a DWORD boundary.
    void alignToDword() {
        // The size counts words, so an odd count means the end lies two bytes past a DWORD
        // boundary, and one zero word brings it back.
        if (words_.size() % 2 != 0) {
            word(0);
        }
    }
    // Each coordinate is narrowed to 16 bits, in dialog units.
    void rect(const resources::DialogRect& place) {
        word(static_cast<WORD>(place.x));
        word(static_cast<WORD>(place.y));
        word(static_cast<WORD>(place.width));
        word(static_cast<WORD>(place.height));
    }
    std::vector<WORD> take() { return std::move(words_); }

  private:
    std::vector<WORD> words_;
};

// Labels and icons both belong to the Static class.
WORD ClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::CheckBox:
        case ControlKind::GroupBox:
        case ControlKind::PushButton:
            return ButtonClass;
        case ControlKind::Combo:
            return ComboBoxClass;
        case ControlKind::NumericEdit:
        case ControlKind::TextEdit:
        case ControlKind::ReadOnlyEdit:
            return EditClass;
        case ControlKind::Label:
        case ControlKind::Icon:
            break;
    }
    return StaticClass;
}

DWORD KindStyle(const DialogControl& control) {
    switch (control.kind) {
        case ControlKind::Label:
            // Texts are shown as they are: an ampersand from a logger is no mnemonic.
            return SS_LEFT | SS_NOPREFIX;
        case ControlKind::Icon:
            return SS_ICON;
        case ControlKind::CheckBox:
            return BS_AUTOCHECKBOX | WS_TABSTOP;
        case ControlKind::Combo:
            return CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
        case ControlKind::NumericEdit:
            return ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
        case ControlKind::TextEdit:
            return ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
        case ControlKind::ReadOnlyEdit:
            return ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP | WS_DISABLED;
        case ControlKind::GroupBox:
            return BS_GROUPBOX;
        case ControlKind::PushButton:
            // Only the OK button is the default; the write button starts disabled.
            return control.id == DialogOkId ? BS_DEFPUSHBUTTON | WS_TABSTOP
                                            : BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED;
    }
    return 0;
}

// A hidden control is created without WS_VISIBLE and also disabled, so it neither shows nor takes
// input.
DWORD ControlStyle(const DialogControl& control) {
    const DWORD style = WS_CHILD | KindStyle(control);
    return control.hidden ? style | WS_DISABLED : style | WS_VISIBLE;
}

// Only the three edit kinds get WS_EX_TRANSPARENT; every other kind gets no extended style.
DWORD ControlExtendedStyle(ControlKind kind) {
    const bool edit = kind == ControlKind::NumericEdit || kind == ControlKind::TextEdit ||
                      kind == ControlKind::ReadOnlyEdit;
    return edit ? WS_EX_TRANSPARENT : 0;
}

// The fields in DLGITEMTEMPLATEEX order: help id, extended style, style, rectangle, a DWORD id,
// class, title and the size of the creation data.
void WriteControl(TemplateWriter& writer, const DialogControl& control) {
    writer.alignToDword();
    writer.dword(0);  // no help id
    writer.dword(ControlExtendedStyle(control.kind));
    writer.dword(ControlStyle(control));
    writer.rect(control.rect);
    writer.dword(static_cast<DWORD>(control.id));
    writer.ordinal(ClassOf(control.kind));
    writer.text(control.text);
    // A size of zero means no creation bytes follow, so the next item starts after alignment.
    writer.word(0);  // no creation data
}

}  // namespace

std::vector<WORD> BuildDialogTemplate(const resources::DialogTemplate& dialog, const DialogFont& font,
                                      DialogRole role) {
    // DS_SETFONT requires the font fields that follow the caption; DS_CENTER centres the dialog
    // whatever position it is given.
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    DWORD extendedStyle = 0;
    if (role == DialogRole::MainWindow) {
        style |= WS_MINIMIZEBOX;
        extendedStyle |= WS_EX_APPWINDOW;
    }
    TemplateWriter writer;
    // Version 1 together with the 0xFFFF signature marks the extended form, whose items carry
    // DWORD ids and help ids.
    writer.word(1);       // DLGTEMPLATEEX
    writer.word(0xFFFF);  // its signature
    writer.dword(0);      // no help id
    writer.dword(extendedStyle);
    writer.dword(style);
    // The item count is a single WORD and has to match the number of controls written below.
    writer.word(static_cast<WORD>(dialog.controls.size()));
    writer.rect({0, 0, dialog.width, dialog.height});
    writer.word(0);  // no menu
    writer.word(0);  // the dialog class
    writer.text(dialog.caption);
    writer.word(static_cast<WORD>(font.pointSize));
    writer.word(static_cast<WORD>(font.weight));
    // Italic in the low byte, character set in the high byte: character set 1 gives 0x0100.
    writer.word(static_cast<WORD>(font.charset << 8));  // not italic; the character set
    writer.text(font.face);
    // The order written here is the order the dialog manager creates the controls in.
    for (const DialogControl& control : dialog.controls) {
        WriteControl(writer, control);
    }
    return writer.take();
}

}  // namespace lc::platform
