#pragma once

#include "platform/framework/procedure.h"

#include <functional>
#include <string>

namespace Kavren {

class Node;

/// Loads what the game keeps for good: the tables, the dictionary and the shared assets. A load that fails
/// ends the program with its path and the reason.
class ProcedurePreload final : public Procedure {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void LoadBytes(const std::string& path, std::function<void(const std::string&)> loaded);
    /// Keeps a copy of the template under "Customs".
    void LoadObject(const std::string& path, std::function<void(Node&)> loaded);
    template <class Asset>
    void LoadCustomAsset(const std::string& name, const Asset*& owner);

    int m_Pending = 0;
};

} // namespace Kavren
