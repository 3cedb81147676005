#pragma once

#include "foundation/Strings.h"

#include <QList>
#include <QObject>

#include <concepts>
#include <memory>

namespace ol {

/// The base of whatever lives in a std::shared_ptr and owns observations: controllers, sessions, user interactions.
/// Create it with make(), and never give it a Qt parent.
class Object : public QObject, public std::enable_shared_from_this<Object> {
public:
    Object();
    ~Object() override;

    /// Every Object there is. Tests find leaks with it.
    static QList<const Object*> liveObjects();

protected:
    /// Runs once make() owns the object, so that it can hand itself out as a delegate.
    virtual void didConstruct() {}

private:
    template <typename T, typename... Args>
    friend std::shared_ptr<T> make(Args&&... args);
};

/// Constructs a T and, if it is an Object, calls its didConstruct().
template <typename T, typename... Args>
std::shared_ptr<T> make(Args&&... args)
{
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::derived_from<T, Object>)
        static_cast<Object&>(*object).didConstruct();
    return object;
}

/// Null in the object's constructor and destructor.
template <std::derived_from<Object> T>
std::shared_ptr<T> sharedFrom(T* object)
{
    const auto owner = object->weak_from_this().lock();
    return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}

/// `viewModel->delegate = weakFrom(this);` Empty in the constructor: use didConstruct().
template <std::derived_from<Object> T>
std::weak_ptr<T> weakFrom(T* object)
{
    return sharedFrom(object);
}

} // namespace ol
