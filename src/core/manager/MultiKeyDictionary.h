#pragma once

#include <QHash>

namespace Zintu {

/// A map that is reached by two keys in turn. `operator[]` makes the inner map on first use.
template <typename T1, typename T2, typename T3>
class MultiKeyDictionary : public QHash<T1, QHash<T2, T3>> {
public:
    /// Asks both levels, and adds nothing to either.
    bool ContainsKey(const T1& key1, const T2& key2) const
    {
        const auto inner = this->constFind(key1);
        return inner != this->cend() && inner->contains(key2);
    }
};

} // namespace Zintu
