#pragma once
// The progress of a write that keeps a transaction open on the shared main connection: an
// application-modal dialog without a cancel button that counts the rows written. The windows
// repaint ten times a second while it shows, and no user input reaches any window, so no other
// window runs a statement before the commit or the rollback.
#include <QElapsedTimer>
#include <QProgressDialog>

class WriteProgressDialog {
public:
    // What the dialog's text says while it counts: the rows written ("12 / 40"), or the label it
    // was made with throughout.
    enum class Text { Count, Label };
    WriteProgressDialog(QWidget* parent, const QString& title, const QString& label, int total, Text text = Text::Count);
    WriteProgressDialog(const WriteProgressDialog&) = delete;
    WriteProgressDialog& operator=(const WriteProgressDialog&) = delete;

    // `done` rows of the total are written.
    void step(int done);
    // Shows the dialog at once, drawn, before a first step that may take long.
    void showNow();

private:
    QProgressDialog m_dialog;
    QElapsedTimer m_clock;
    Text m_text;
};
