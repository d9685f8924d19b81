#pragma once

#include "platform/framework/data_nodes.h"
#include "platform/framework/data_table.h"
#include "platform/framework/entity_system.h"
#include "platform/framework/event_bus.h"
#include "platform/framework/form_system.h"
#include "platform/framework/localization.h"
#include "platform/framework/procedure.h"
#include "platform/framework/resources.h"
#include "platform/framework/scenes.h"
#include "platform/framework/settings.h"
#include "platform/framework/sound_groups.h"
#include "platform/services/ad_network.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"

namespace Kavren {

/// The systems that the game is built on. The engine makes the one instance; a test may make its own.
class Framework {
public:
    /// Without a loudspeaker, and with an empty save that lives in memory.
    Framework();
    /// The device must outlive this object.
    Framework(AudioDevice& audio, std::unique_ptr<SaveStore> store);
    Framework(const Framework&) = delete;
    Framework& operator=(const Framework&) = delete;

    static Framework& Get() { return *s_Instance; }

    /// For the frame loop: finished loads, events, the save's commit, entities, forms and procedures.
    void Update(float elapseSeconds, float realElapseSeconds);

    EventBus Events;
    EntitySystem Entities{Events};
    FormSystem Forms{Events};
    Kavren::Settings Settings;
    DataTables Tables;
    Kavren::Localization Localization;
    SoundGroups Sounds;
    Kavren::Resources Resources;
    Kavren::Scenes Scenes{Resources, Events};
    Kavren::DataNodes DataNodes;
    Kavren::Procedures Procedures;
    AdNetwork Ads;
    Kavren::Attribution Attribution;
    Kavren::Analytics Analytics;

private:
    static Framework* s_Instance;
};

} // namespace Kavren
