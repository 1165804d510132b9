#include "app/close_on_signal.h"

#include "app/main_window.h"
#include "ui/close_signals.h"
#include "ui/error_box.h"

#include <QApplication>
#include <QDialog>

#include <cstdio>
#include <exception>

namespace {

// The chooser or an error box may be open. Each is cancelled, so that
// whoever opened it goes on as after a cancel, before the window goes.
void CancelModalWindows()
{
    for (int tries = 0; tries < 16; ++tries) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void CloseAndEnd(TForm1& form)
{
    // Ends the chooser's or a box's loop as well, had one stayed open.
    QCoreApplication::exit(CloseForSignal(form));
}

}  // namespace

QMetaObject::Connection CancelStartUpOnSignals(ui::CloseSignals& signals, bool& asked)
{
    const QMetaObject::Connection connection =
        QObject::connect(&signals, &ui::CloseSignals::Received, &signals, [&asked](int) {
            asked = true;
            CancelModalWindows();
        });
    signals.Listen();
    return connection;
}

int CloseForSignal(TForm1& form)
{
    CancelModalWindows();
    try {
        form.FormClose();
    } catch (const std::exception& failure) {
        const QByteArray text = ui::ErrorBoxText(failure.what()).toLocal8Bit();
        std::fprintf(stderr, "Quiltara: %s\n", text.constData());
        return 1;
    }
    if (form.WriteFailed()) {
        const QByteArray text = ui::ErrorBoxText(form.UnkeptAtClose().toStdString()).toLocal8Bit();
        std::fprintf(stderr, "Quiltara: %s\n", text.constData());
        return 1;
    }
    return 0;
}

void TakeSignalsAsClose(ui::CloseSignals& signals, TForm1& form)
{
    QObject::connect(&signals, &ui::CloseSignals::Received, &form, [&form](int) { CloseAndEnd(form); });
    signals.Listen();
}
