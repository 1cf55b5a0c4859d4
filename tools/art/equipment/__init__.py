"""The models, textures and icons of the bows, arrows, gloves and sights."""
