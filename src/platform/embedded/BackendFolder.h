#pragma once

#include <QString>

namespace Zintu {

/// Where the embedded backend keeps what.
struct BackendFolder {
    QString root;

    QString Documents() const { return root + "/documents.sqlite"; }
    QString Accounts() const { return root + "/accounts.sqlite"; }
    QString Messages() const { return root + "/messages.sqlite"; }
    QString Files() const { return root + "/bucket"; }
};

} // namespace Zintu
