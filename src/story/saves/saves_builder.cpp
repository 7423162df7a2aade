/*
 * Puts the keepers of saves and time on one child object. PersistenceWrapper is added first, since
 * PersistentDataController reaches the save folder through its instance.
 */
#include "story/saves/saves_builder.h"

#include "story/saves/persistent_data_controller.h"
#include "story/time/load_xml_data.h"
#include "story/time/time_controller.h"

namespace veyla::story {

Object& BuildSavesAndTime(Object& parent, const SavesSettings& settings) {
    Object& object = parent.AddChild("GeneralController");
    object.Add<PersistenceWrapper>(settings.persistence);
    object.Add<TimeController>(settings.timeServer);
    object.Add<LoadXMLData>(settings.webServer);
    object.Add<PersistentDataController>();
    return object;
}

} // namespace veyla::story
