/*
 * Leaves a subclass a single function to implement, Write, while the public calls are final, so
 * that no subclass can take a write past the check.
 */
#pragma once

#include "platform/embedded/DocumentWrites.h"

namespace Zintu {

/// A store that takes every kind of write through one function, once it is checked.
class WritingStore : public DocumentStore {
public:
    void Add(const QString& collection, const DocumentMap& fields, Answer<QString> answer) final;
    void Set(const QString& path, const DocumentMap& fields, Answer<> answer) final;
    void Update(const QString& path, const DocumentMap& fields, Answer<> answer) final;
    void Merge(const QString& path, const DocumentMap& fields, Answer<> answer) final;
    void MergeAndTally(const QString& path, const DocumentMap& fields, const QString& tallyPath,
                       const DocumentMap& tally, Answer<> answer) final;
    void Delete(const QString& path, Answer<> answer) final;

private:
    // Gets writes that CheckWrite has accepted, so it need not check them again. It takes over the
    // duty to answer.
    virtual void Write(const DocumentWrite& write, Answer<> answer) = 0;
    void CheckAndWrite(const DocumentWrite& write, Answer<> answer);
};

} // namespace Zintu
