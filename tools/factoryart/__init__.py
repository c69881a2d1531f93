"""Art and scene templates of the factory buildings, their worlds, the portal and the medals."""
