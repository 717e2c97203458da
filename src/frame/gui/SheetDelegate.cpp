// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/gui/SheetDelegate.h"

#include "model/SheetRows.h"
#include "util/PlatformServices.h"

#include <QKeyEvent>

QWidget* TDelegueFiche::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    // Only a QLineEdit is tracked. Any other editor leaves FEditeur null, so SaisieEnCours and the
    // key filter ignore it.
    QWidget* editeur = QStyledItemDelegate::createEditor(parent, option, index);
    FEditeur = qobject_cast<QLineEdit*>(editeur);
    FIndex = index;
    FTexteValide = index.data(Qt::EditRole).toString();
    // Clearing this for every new editor means the same wrong text typed again in a later edit
    // shows its message again.
    FTexteRefuse.clear();
    if (FEditeur)
        connect(FEditeur, &QLineEdit::textChanged, this, [this] { emit const_cast<TDelegueFiche*>(this)->saisieModifiee(); });
    return editeur;
}

void TDelegueFiche::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // QPointer would turn null by itself. FIndex still has to be cleared so that no row is
    // reported once the editor is gone.
    if (editor == FEditeur) {
        FEditeur.clear();
        FIndex = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

void TDelegueFiche::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* ligne = qobject_cast<QLineEdit*>(editor);
    if (ligne) {
        // Returning before the base call leaves the model's value untouched. Suppose Enter was
        // refused in eventFilter and the editor then closes on the same text: no second message.
        if (const std::optional<QString> refus = Refus(ligne->text())) {
            // The cell keeps its value; the message said why.
            if (ligne->text() != FTexteRefuse)
                SignalerRefus(*refus);
            FTexteRefuse = ligne->text();
            return;
        }
    }
    // What the sheet is given is no longer in progress, however it was given.
    if (editor == FEditeur)
        FTexteValide = FEditeur->text();
    QStyledItemDelegate::setModelData(editor, model, index);
}

std::optional<QString> TDelegueFiche::Refus(const QString& texte) const
{
    // Only the value column is checked. With no editor, or in the key column, every text is
    // accepted.
    if (!FIndex.isValid() || FIndex.column() != 1)
        return std::nullopt;
    return TSheetRows::ErreurSaisie(FIndex.row(), texte);
}

void TDelegueFiche::SignalerRefus(const QString& message) const
{
    services().showMessage(message, PlatformServices::Icon::Warning, QStringLiteral("Valeur refusée"));
}

bool TDelegueFiche::eventFilter(QObject* object, QEvent* event)
{
    if (object == FEditeur && event->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(event)->key();
        // Returning true swallows the key, so the view neither commits nor moves on. The editor
        // keeps the text, selected for retyping.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Tab || touche == Qt::Key_Backtab) {
            if (const std::optional<QString> refus = Refus(FEditeur->text())) {
                FTexteRefuse = FEditeur->text();
                SignalerRefus(*refus);
                // The editor is checked again after the message: the QPointer turns null if the
                // editor was destroyed while the message was shown.
                if (FEditeur) {
                    FEditeur->setFocus();
                    FEditeur->selectAll();
                }
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

std::optional<std::pair<int, QString>> TDelegueFiche::SaisieEnCours() const
{
    if (!FEditeur || !FIndex.isValid())
        return std::nullopt;
    const QString texte = FEditeur->text();
    // Suppose the editor opened on "2.5". Typing "2.50" reports that row; typing back "2.5"
    // reports nothing.
    if (texte == FTexteValide)
        return std::nullopt;
    return std::pair{FIndex.row(), texte};
}

void TDelegueFiche::Valider()
{
    if (!SaisieEnCours())
        return;
    // commitData makes the view call setModelData, where the refusal and the FTexteValide update
    // happen. No closeEditor is emitted, so the editor stays open.
    emit commitData(FEditeur);
}
