#pragma once

#include "core/records/ClothesOrder.h"
#include "core/records/Store.h"
#include "engine/platform/Files.h"

/// The shop's clothes orders, as the designer adds to them.
namespace sorvane::Kestrova::Orders {

/// Loads the stores, and the exported orders when there are any, else the shop's own. Exported ones that cannot be read
/// are kept aside.
void Load();

/// Among the dresses, else among the everyday outfits.
ClothesOrderPtr Find(int id);
StorePtr StoreOf(const ClothesOrder& order);

/// An id that no listed design, design file or order has: above 0 for a store, below for none.
int FreeId(bool forStore);

/// At the end of its list, in place of the order with its id.
void Put(const ClothesOrderPtr& order);

/// Takes the order out of its list, and removes its thumbnail and textures.
void Delete(int id);

/// Removes a file, and logs a missing one after those words.
void RemoveFile(const Path& file, std::string_view whenMissing = {});

/// Carries the exported orders into the shop's resources. Throws `FatalError` when there are none, or the shop could
/// not show them.
void Publish();

}  // namespace sorvane::Kestrova::Orders
