#include "ui/picture_button_accessible.h"

#include "ui/error_box.h"
#include "ui/picture_button.h"

#include <QAccessibleWidget>

namespace ui {
namespace {

class AccessiblePictureButton : public QAccessibleWidget {
public:
    explicit AccessiblePictureButton(PictureButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    // A press from assistive technology is a click, as a left press and
    // release over the button would be.
    void doAction(const QString& action) override
    {
        auto* button = static_cast<PictureButton*>(widget());
        if (action == pressAction() && button->OnClick)
            RunHandler(button->OnClick);
    }
};

QAccessibleInterface* PictureButtonFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(PictureButton::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new AccessiblePictureButton(static_cast<PictureButton*>(object));
    return nullptr;
}

}  // namespace

void InstallPictureButtonAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(PictureButtonFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace ui
