/*
 * Fetches the document at a typed path and shows its fields as text, or says that it is absent or
 * unreadable.
 */
#include "data/tools/DocumentData.h"

#include "config/Config.h"
#include "data/FirestoreManager.h"

namespace Zintu {

void DocumentData::OnCheck()
{
    DropAnswers();
    const auto print = [this](MaybeDocument document) {
        if (!document) {
            resultText = "There is no such document.";
            return;
        }
        // Whoever has a user's push token can send to that device.
        if (document->contains(Config::token))
            document->insert(Config::token, "(hidden)");
        // Built after the token is masked, since this text goes both to the screen and to the log.
        resultText = Config::DictionaryToString(*document);
        qInfo().noquote() << resultText.value();
    };
    FirestoreManager::GetDocument(path, Tie(print), Tie([this] { resultText = "The document could not be read."; }));
}

} // namespace Zintu
