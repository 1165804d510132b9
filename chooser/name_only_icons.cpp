#include "chooser/name_only_icons.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeDatabase>

namespace chooser {
namespace {

class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    // QFileInfo's kind comes from stat(), which opens nothing.
    QIcon icon(const QFileInfo& info) const override
    {
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }

    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QStringLiteral("Folder");
        const QMimeType byName = mimeTypes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return byName.comment().isEmpty() ? byName.name() : byName.comment();
    }

private:
    QMimeDatabase mimeTypes_;
};

}  // namespace

void UseNameOnlyIcons(QFileSystemModel* model)
{
    // Never freed: a model's background thread may still ask it while the
    // model is being torn down.
    static auto* const provider = new NameOnlyIconProvider;
    model->setIconProvider(provider);
}

}  // namespace chooser
