"""The training map. Its coordinates are design units from the middle of the map's foot; y is negative upwards."""
