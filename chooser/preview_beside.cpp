// The chooser's preview of a picture that decodes whole before it can be
// scaled (PNG, WebP, TIFF...): a 12-megapixel one takes a third of a second,
// which the window must not stand still for while the player steps through
// a folder of them.
#include "chooser/image_chooser.h"

#include "chooser/preview_fit.h"
#include "toolkit/file_names.h"
#include "ui/error_box.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <exception>
#include <memory>

namespace {

struct PreviewOutcome {
    toolkit::JpegPreview preview;
    std::exception_ptr failure;  ///< what the decode threw; shown as a click's failure is
};

}  // namespace

void TForm2::PreviewBeside(const QString& path)
{
    const std::uint64_t click = previewClicks_;
    previewPending_ = click;
    QPointer<TForm2> form(this);
    QThreadPool::globalInstance()->start([form, click, path, bytes = toolkit::NameToBytes(path)] {
        auto outcome = std::make_shared<PreviewOutcome>();
        try {
            outcome->preview = chooser::DecodePreview(bytes);
        } catch (...) {
            outcome->failure = std::current_exception();
        }
        // Back on the window's thread; a chooser closed meanwhile is gone
        // from the pointer, and a later click makes this one stale.
        QMetaObject::invokeMethod(
            qApp,
            [form, click, path, outcome] {
                if (!form || form->previewPending_ != click)
                    return;
                form->previewPending_ = 0;
                ui::RunHandler([&] {
                    if (outcome->failure)
                        std::rethrow_exception(outcome->failure);
                    form->ShowPreview(path, std::move(outcome->preview));
                });
            },
            Qt::QueuedConnection);
    });
}
