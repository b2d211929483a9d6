/*
 * Shows a character's picture, loaded through the storage cache, and the initial of the name.
 * `isLoaded` is false from the start of a load until its answer, and then true whatever the answer
 * holds.
 */
#include "reader/chat/blocks/AvatarViewer.h"

#include "core/storage/StorageManager.h"

#include <QTextBoundaryFinder>

namespace Zintu {

void AvatarViewer::LoadAvatar(const QString& character, const QString& avatar, const QString& url)
{
    characterName = character;
    URL = url + '/' + avatar;
    // Cuts after a whole grapheme, so that no accent or surrogate pair is split: `élodie` gives
    // `É`.
    text = character.left(QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, character).toNextBoundary()).toUpper();
    Load();
}

void AvatarViewer::Mirror(const AvatarViewer& other)
{
    color = other.color.value();
    text = other.text.value();
    URL = other.URL;
    // Keeps an earlier load from replacing the mirrored image.
    DropAnswers();
    SetImage(other.Image());
    if (!other.isLoaded)
        Load();
}

void AvatarViewer::Load()
{
    isLoaded = false;
    StorageManager::Instance()->LoadFile(
        true, URL, Tie([this](const StorageManager::MaybeFile&) {
            isLoaded = true;
            SetImage(StorageManager::Instance()->textureCacheDictionary.value(StorageManager::CacheKey(true, URL)));
        }));
}

void AvatarViewer::Hide(bool tween)
{
    // A second call does nothing until `ShowWithAlpha` has cleared the flag.
    if (characterName.isEmpty() || std::exchange(m_isHidden, true))
        return;
    if (tween)
        isFadingOut = true;
    else
        setOpacity(0);
}

void AvatarViewer::ShowWithAlpha()
{
    m_isHidden = false;
    isFadingOut = false;
    setOpacity(1);
}

} // namespace Zintu
