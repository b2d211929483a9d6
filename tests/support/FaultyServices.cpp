#include "platform/services/Auth.h"
#include "platform/services/Bucket.h"
#include "platform/services/DocumentStore.h"
#include "platform/services/Functions.h"
#include "platform/services/Services.h"
#include "platform/services/Web.h"
#include "support/Faults.h"

namespace Zintu::Test {

namespace {

/// A service whose requests pass through the faults on their way to the real one.
template <typename Service>
class Faulty : public Service {
public:
    Faulty(Faults& faults, std::shared_ptr<Service> real) : m_real(std::move(real)), m_faults(faults) {}

protected:
    // Calls `method` on the real service with `arguments` in their own order and the answer last.
    // The lambda may capture by reference because Faults::Pass runs it before returning, or not at
    // all when the rule is to fail.
    template <typename T, typename Method, typename... Arguments>
    void Pass(const Request& request, Answer<T> answer, Method method, const Arguments&... arguments)
    {
        m_faults.Pass(request, std::move(answer),
                      [&](Answer<T> passed) { std::invoke(method, *m_real, arguments..., std::move(passed)); });
    }

    std::shared_ptr<Service> m_real;

private:
    Faults& m_faults;
};

struct FaultyDocuments final : Faulty<DocumentStore> {
    FaultyDocuments(Faults& faults, std::shared_ptr<DocumentStore> real) : Faulty(faults, std::move(real))
    {
        // The real store emits this signal, but the app listens to the wrapper, so it must be
        // passed on.
        connect(m_real.get(), &DocumentStore::answeredLate, this, &DocumentStore::answeredLate);
    }

    void Get(const QString& path, Source source, Answer<MaybeDocument> answer) override
    {
        // The source is not recorded, so a rule can't tell a cached read from one of the server.
        Pass({Op::Get, path}, answer, &DocumentStore::Get, path, source);
    }
    void Run(const Query& query, Source source, Answer<QList<Document>> answer) override
    {
        Pass({Op::Query, query.collection}, answer, &DocumentStore::Run, query, source);
    }
    void Add(const QString& collection, const DocumentMap& fields, Answer<QString> answer) override
    {
        // The target is the collection, because the new document's id is known only from the
        // answer.
        Pass({Op::Add, collection, fields}, answer, &DocumentStore::Add, collection, fields);
    }
    void Set(const QString& path, const DocumentMap& fields, Answer<> answer) override
    {
        Pass({Op::Set, path, fields}, answer, &DocumentStore::Set, path, fields);
    }
    void Update(const QString& path, const DocumentMap& fields, Answer<> answer) override
    {
        Pass({Op::Update, path, fields}, answer, &DocumentStore::Update, path, fields);
    }
    void Merge(const QString& path, const DocumentMap& fields, Answer<> answer) override
    {
        Pass({Op::Merge, path, fields}, answer, &DocumentStore::Merge, path, fields);
    }
    // Counts as one Merge on `path`. A rule or a search for `tallyPath` does not find it, and a
    // failure stops both writes, as the real method is then never called.
    void MergeAndTally(const QString& path, const DocumentMap& fields, const QString& tallyPath,
                       const DocumentMap& tally, Answer<> answer) override
    {
        Pass({Op::Merge, path, fields}, answer, &DocumentStore::MergeAndTally, path, fields, tallyPath, tally);
    }
    void Delete(const QString& path, Answer<> answer) override
    {
        Pass({Op::Delete, path}, answer, &DocumentStore::Delete, path);
    }
};

struct FaultyBucket final : Faulty<Bucket> {
    using Faulty::Faulty;

    void GetMetadata(const QString& path, Answer<ObjectMetadata> answer) override
    {
        Pass({Op::Metadata, path}, answer, &Bucket::GetMetadata, path);
    }
    void Download(const QString& path, const QString& localFile, Answer<> answer) override
    {
        Pass({Op::Download, path}, answer, &Bucket::Download, path, localFile);
    }
    void Upload(const QString& localFile, const QString& path, Answer<> answer) override
    {
        // The target is the path in the bucket, although the local file comes first in the call.
        Pass({Op::Upload, path}, answer, &Bucket::Upload, localFile, path);
    }
    void Delete(const QString& path, Answer<> answer) override
    {
        // A kind of its own, so a rule for Op::Writes leaves files alone while one for Op::Files
        // covers this.
        Pass({Op::DeleteFile, path}, answer, &Bucket::Delete, path);
    }
};

struct FaultyAuth final : Faulty<Auth> {
    FaultyAuth(Faults& faults, std::shared_ptr<Auth> real) : Faulty(faults, std::move(real))
    {
        // Needed for the same reason as answeredLate: sign-ins and sign-outs happen in the real
        // service.
        connect(m_real.get(), &Auth::stateChanged, this, &Auth::stateChanged);
    }

    // These two return at once and have no answer to postpone, so they bypass the rules and are
    // not recorded.
    std::optional<AuthUser> CurrentUser() const override { return m_real->CurrentUser(); }
    void SignOut() override { m_real->SignOut(); }

    void CreateUser(const QString& email, const QString& password, Answer<AuthUser> answer) override
    {
        // The e-mail address is the target; the password goes to the real service but not into the
        // record.
        Pass({Op::SignUp, email}, answer, &Auth::CreateUser, email, password);
    }
    void SignIn(const QString& email, const QString& password, Answer<AuthUser> answer) override
    {
        Pass({Op::SignIn, email}, answer, &Auth::SignIn, email, password);
    }
    void SignInWithCredential(const Credential& credential, Answer<AuthUser> answer) override
    {
        // There is no address to match yet, so the provider stands in for it: Fail(Op::SignIn,
        // "google.com") leaves Apple and password sign-ins working. Any provider other than Apple
        // counts as Google.
        const QString provider = credential.provider == Credential::Provider::Apple ? "apple.com" : "google.com";
        Pass({Op::SignIn, provider}, answer, &Auth::SignInWithCredential, credential);
    }
    void SignInAnonymously(Answer<AuthUser> answer) override
    {
        Pass({Op::SignIn, "anonymous"}, answer, &Auth::SignInAnonymously);
    }
    void SendEmailVerification(Answer<> answer) override
    {
        Pass({Op::SendMail, CurrentEmail()}, answer, &Auth::SendEmailVerification);
    }
    void SendPasswordResetEmail(const QString& email, Answer<> answer) override
    {
        Pass({Op::SendMail, email}, answer, &Auth::SendPasswordResetEmail, email);
    }
    void DeleteCurrentUser(Answer<> answer) override
    {
        // The address is looked up before the request is sent, while the account still exists.
        Pass({Op::DeleteUser, CurrentEmail()}, answer, &Auth::DeleteCurrentUser);
    }

    // With nobody signed in, this is the e-mail of a default AuthUser.
    QString CurrentEmail() const { return CurrentUser().value_or(AuthUser()).email; }
};

struct FaultyFunctions final : Faulty<Functions> {
    using Faulty::Faulty;

    void Call(const QString& name, const QVariantMap& data, Answer<QVariant> answer) override
    {
        Pass({Op::Call, name, data}, answer, &Functions::Call, name, data);
    }
};

struct FaultyWeb final : Faulty<Web> {
    using Faulty::Faulty;

    void Get(const QUrl& url, Answer<QByteArray> answer) override
    {
        // Patterns must match the whole address, including its query, so end them with "*" where
        // the query varies.
        Pass({Op::Web, url.toString()}, answer, &Web::Get, url);
    }
};

} // namespace

// Run this once on freshly opened services; a second run would add another layer and record each
// request twice. The wrappers keep a reference to this object, so it must outlive them. In
// DeviceTest it does, being declared before the environment.
void Faults::Wrap(Services& services)
{
    ForgetRequests();
    services.documents = std::make_shared<FaultyDocuments>(*this, services.documents);
    services.bucket = std::make_shared<FaultyBucket>(*this, services.bucket);
    services.auth = std::make_shared<FaultyAuth>(*this, services.auth);
    services.functions = std::make_shared<FaultyFunctions>(*this, services.functions);
    services.web = std::make_shared<FaultyWeb>(*this, services.web);
}

} // namespace Zintu::Test
