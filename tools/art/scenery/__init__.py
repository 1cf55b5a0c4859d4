"""The six shooting ranges, a module each, and the pieces they are made of."""
