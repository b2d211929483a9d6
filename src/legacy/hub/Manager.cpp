/*
 * Decides which screen shows as sign-in and the catalogue progress, and serves downloads, sounds
 * and sharing. A signed-in user leads to catalogueWanted, whose answer comes back through
 * UseCatalogue; otherwise the account screen shows until OnLogin asks for the same.
 */
#include "legacy/hub/Manager.h"

#include "legacy/account/AccountManager.h"
#include "platform/runtime/Background.h"
#include "platform/runtime/Preferences.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Services.h"

namespace Zintu::Legacy {

namespace {

const QString shareTitle = "Zintu";

QString ShareText()
{
    return "Download now\n" + Manager::GetLink();
}

} // namespace

void Manager::OnStart()
{
    connect(AccountManager::Instance(), &AccountManager::onFirebaseStateChange, this, &Manager::OnFirebaseInit);
    if (deleteAll)
        Preferences::Current().DeleteAll();
    loadingScreen->setVisible(true);
    Services::Current().facebook->Initialize([] {});
}

void Manager::OnFirebaseInit()
{
    if (IsLoggedIn) {
        emit catalogueWanted();
        return;
    }
    loadingScreen->setVisible(false);
    booksMenu->setVisible(false);
    accountScreen->setVisible(true);
}

void Manager::OnLogin()
{
    loadingScreen->setVisible(true);
    emit catalogueWanted();
}

void Manager::UseCatalogue(const Data& loaded)
{
    // The exchange stores the new catalogue first and compares the old one with it, so listeners
    // already read the new one and an equal one rebuilds nothing.
    if (std::exchange(catalogue, loaded) != loaded)
        emit catalogueChanged();
    // The user may have signed out while the catalogue was loading.
    if (!IsLoggedIn)
        return;
    booksMenu->setVisible(true);
    loadingScreen->setVisible(false);
}

void Manager::ResetProgress(int fileCount)
{
    total = fileCount;
    progress = 0;
    progressLabel = QString();
}

void Manager::updateProgress()
{
    ++progress;
    // Three of 8 files give 300 / 8 = 37%. A total of 0 gives 0%, and extra files stay at 100%.
    progressLabel = QString::number(total > 0 ? std::min(100 * progress / total, 100) : 0) + '%';
}

void Manager::PlaySceneAudio(const QString& name)
{
    const QString clip = media.audioClips.value(name);
    // A scene that names the clip already set does not start it over.
    if (!clip.isEmpty() && clip != SceneAudio.File())
        SceneAudio.Play(clip, true);
}

void Manager::PlayBlockAudio(const QString& name)
{
    // With three players, the fourth sound takes the first player again.
    if (media.audioClips.contains(name))
        BlockAudio[m_blockSoundsPlayed++ % BlockAudio.size()].Play(media.audioClips[name], false);
}

void Manager::ShareLink()
{
    Services::Current().dialogs->Share(shareTitle, ShareText());
}

void Manager::ShareScreenshot(const QImage& picture)
{
    const QString file = Services::Current().device->DataFolder() + "/Image.png";
    // The file is shared only after the save has succeeded; a failed save shares the link alone.
    RunInBackground([picture, file] { return picture.save(file); },
                    [file](bool isSaved) {
                        isSaved ? Services::Current().dialogs->ShareFile(shareTitle, ShareText(), file) : ShareLink();
                    });
}

} // namespace Zintu::Legacy
